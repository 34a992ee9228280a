/*
 * Plays the fishing game with scripted random draws, so that each test decides which question is
 * answered yes. `castTo` brings a cast to a bite or back to the start, and `fight` then plays the
 * struggle to an expected end. Rare chance, caught rares and inventory build up over the casts
 * within a test, so the order of the casts matters.
 */
#include "core/AchievementIds.h"
#include "minigames/fishing/Game_Fishing.h"
#include "minigames/pet/PetIds.h"
#include "support/FreshGame.h"
#include "support/ScriptedRandom.h"
#include "units/ItemIds.h"

namespace {

// A draw succeeds when it lies below the chance: 0 passes any chance above zero, 0.99 fails all
// but the highest.
constexpr double YES = 0;
constexpr double NO = 0.99;

class Fishing : public FreshGame {
protected:
    // Draws beyond the queued ones fail, so a test lists just those up to the bite.
    Fishing() { random.otherwise = NO; }

    /// Casts and reels in, until a bite or the next cast.
    void castTo(double distance, std::initializer_list<double> draws) {
        game.startCast();
        // Waits for an exact match, so the distance must be one that the meter really takes, or
        // the loop won't end.
        while (game.distance() != distance)
            game.tick();
        // Queued after aiming, so the first draw belongs to the cast itself.
        random.queue(draws);
        game.cast();
        game.startReel();
        while (game.state() == Game_Fishing::S_REEL)
            game.tick();
    }

    /// Answers the ticks that the fight took.
    int fight(Game_Fishing::Outcome expected) {
        // Gives -1 for the wrong outcome, and also when nothing is decided within 999 ticks.
        for (int ticks = 1; ticks < 1000; ++ticks) {
            // Reeling only below 45 keeps up the pull without overdoing it. For an expected escape
            // the line is left alone.
            if (expected == Game_Fishing::LANDED && game.linePower() < 45)
                game.reel();
            if (const auto outcome = game.tick(); outcome != Game_Fishing::NOTHING)
                return outcome == expected ? ticks : -1;
        }
        return -1;
    }

    ScriptedRandom random;
    Game_Fishing game{1};
};

TEST_F(Fishing, OnlyFishThatLiveThisNearAreAsked) {
    castTo(45, {NO, NO, YES});
    EXPECT_EQ(game.fish().value().id, DB_Items::FISH2);
    EXPECT_EQ(game.distance(), 40);

    // From here each unscripted draw says yes, so only the distance can prevent a bite.
    random.otherwise = YES;
    for (const double tooShort : {0, 10}) {
        castTo(tooShort, {NO});
        EXPECT_EQ(game.state(), Game_Fishing::S_CAST);
    }
    castTo(70, {YES}); // a rare cast meets no other fish
    EXPECT_EQ(game.state(), Game_Fishing::S_CAST);
}

TEST_F(Fishing, CatchesRaiseTheRareChanceAndEscapesLowerIt) {
    // The first draw answers whether the cast is a rare one, the second whether the first fish
    // bites.
    castTo(100, {NO, YES});
    EXPECT_EQ(fight(Game_Fishing::LANDED), 164);
    EXPECT_EQ(game.rateText(), "RARE CHANCE: 9% x2");
    castTo(95, {NO, YES});
    fight(Game_Fishing::LANDED);
    EXPECT_EQ(game.rateText(), "RARE CHANCE: 12%");

    for (int i = 0; i < 7; ++i) {
        castTo(95, {NO, YES});
        EXPECT_EQ(fight(Game_Fishing::GOT_AWAY), 12 + 30);
    }
    EXPECT_EQ(game.rateText(), "RARE CHANCE: 0%");
    EXPECT_EQ(party().numInventory(DB_Items::FISH1), 2);
}

TEST_F(Fishing, EachRareIsCaughtOnce) {
    // The full cast doubles 5% to 10%, so 0.099 just passes; undoubled, it would fail.
    castTo(100, {0.099, NO, NO, YES}); // twice the chance of 5
    fight(Game_Fishing::LANDED);
    EXPECT_EQ(party().numInventory(DB_Pet::HAND2), 1);
    EXPECT_EQ(game.rareListText(), "RARES CAUGHT: \n1: ???\n2: ???\n3: Pet Accessory 2");
    EXPECT_EQ(game.rateText(), "RARE CHANCE: 5% x2");

    for (int i = 0; i < 2; ++i) {
        castTo(75, {YES, YES});
        fight(Game_Fishing::LANDED);
    }
    // In the order of catching: the third rare came first, then a yes took the first one still
    // missing, 11 and then 12.
    EXPECT_EQ(party().getArrFish(), (std::vector{13, 11, 12}));
    EXPECT_EQ(Game_System::getAchievementCount(DB_Achievements::ACH_FISH), 3);
    EXPECT_EQ(game.rateText(), "ALL RARES CAUGHT");
    // With no rare left there is no rare question, so the single yes goes straight to the first
    // ordinary fish.
    castTo(100, {YES});
    EXPECT_EQ(game.fish().value().id, DB_Items::FISH1);
}

} // namespace
