/*
 * Keeps the fixed table of achievements and works out from it what to show for one, what its goal
 * is and whether a count reaches it. The three public functions each look up the row by id and
 * have their own answer for an id without one. The counters live in Game_System: describe reads
 * the current count from there, while isReached judges whatever count its caller passes in.
 */
#include "core/DB_Achievements.h"

#include "core/Game_System.h"
#include "core/Id_List.h"
#include "units/DB_Hero.h"

namespace DB_Achievements {

namespace {

// The rows name their fields, which C++ accepts only in the order of declaration, so moving a
// field here means reordering the rows too. A field that a row leaves out takes its default, which
// is why an achievement earned in one go needs no more than id, name, icon and text.
struct AchievementRow {
    // The rows run in id order from 0 to 66. The array is sized by NUM_ACHIEVEMENTS, so a row too
    // many does not compile, but a missing one would leave a blank row at the end with id 0, the
    // same as ACH_CH1.
    int id;
    // For an ultimate this is also the second half of the description.
    std::string_view name;
    std::string_view icon;
    // Empty for the ultimates. Where a goal above 1 is set, the text ends in a colon and a space,
    // because the count is joined straight on to it.
    std::string_view text{};
    /// Above 1, the text is followed by the count so far.
    int goal = 1;
    /// Reached at the goal itself rather than at it or beyond.
    bool exactly = false;
    /// For an ultimate, its owner: the text is made of the two names.
    int hero = -1;
};

// clang-format off
constexpr AchievementRow achievements[NUM_ACHIEVEMENTS] = {
    {.id = ACH_CH1, .name = "Chapter I", .icon = "achCh1", .text = "Completed Chapter I"},
    {.id = ACH_CH2, .name = "Chapter II", .icon = "achCh2", .text = "Completed Chapter II"},
    {.id = ACH_CH3, .name = "Chapter III", .icon = "achCh3", .text = "Completed Chapter III"},
    {.id = ACH_CH4, .name = "Chapter IV", .icon = "achCh4", .text = "Completed Chapter IV"},
    {.id = ACH_CH5, .name = "Chapter V", .icon = "achCh5", .text = "Completed Chapter V"},
    {.id = ACH_CH61, .name = "Scavenger", .icon = "achCh61", .text = "Clear out the Sunken Ruins"},
    {.id = ACH_CH62, .name = "Warden", .icon = "achCh62", .text = "Clear out Lao Prison"},
    {.id = ACH_CH63, .name = "Giant Killer", .icon = "achCh63", .text = "Clear out Giant Land"},
    {.id = ACH_CH64, .name = "Doom Bringer", .icon = "achCh64", .text = "Clear out Doom Lair"},
    {.id = ACH_SLAYER, .name = "Slayers Crystal", .icon = "achSlayer", .text = "Completed Slayer tree"},
    {.id = ACH_GUARDIAN, .name = "Guardian Crystal", .icon = "achGuardian", .text = "Completed Guardian tree"},
    {.id = ACH_THIEF, .name = "Thief Crystal", .icon = "achThief", .text = "Completed Thief tree"},
    {.id = ACH_MAGE, .name = "Mage Crystal", .icon = "achMage", .text = "Completed Mage tree"},
    {.id = ACH_TRICKSTER, .name = "Trickster Crystal", .icon = "achTrickster", .text = "Completed Trickster tree"},
    {.id = ACH_HEALER, .name = "Healer Crystal", .icon = "achHealer", .text = "Completed Healer tree"},
    {.id = ACH_H1_LIMIT1, .name = "Dragon's Roar", .icon = "achHero1Limit1", .hero = DB_Hero::HERO1},
    {.id = ACH_H1_LIMIT2, .name = "Dragon's Breath", .icon = "achHero1Limit2", .hero = DB_Hero::HERO1},
    {.id = ACH_H1_LIMIT3, .name = "Dragon's Rage", .icon = "achHero1Limit3", .hero = DB_Hero::HERO1},
    {.id = ACH_H2_LIMIT1, .name = "Cursed Dagger", .icon = "achHero2Limit1", .hero = DB_Hero::HERO2},
    {.id = ACH_H2_LIMIT2, .name = "Lucky Strike", .icon = "achHero2Limit2", .hero = DB_Hero::HERO2},
    {.id = ACH_H2_LIMIT3, .name = "Cyclone Dance", .icon = "achHero2Limit3", .hero = DB_Hero::HERO2},
    {.id = ACH_H3_LIMIT1, .name = "Snipe", .icon = "achHero3Limit1", .hero = DB_Hero::HERO3},
    {.id = ACH_H3_LIMIT2, .name = "Magic Bullet", .icon = "achHero3Limit2", .hero = DB_Hero::HERO3},
    {.id = ACH_H3_LIMIT3, .name = "Trigger Happy", .icon = "achHero3Limit3", .hero = DB_Hero::HERO3},
    {.id = ACH_H4_LIMIT1, .name = "Rend", .icon = "achHero4Limit1", .hero = DB_Hero::HERO4},
    {.id = ACH_H4_LIMIT2, .name = "Hurricane", .icon = "achHero4Limit2", .hero = DB_Hero::HERO4},
    {.id = ACH_H4_LIMIT3, .name = "Death's Gate", .icon = "achHero4Limit3", .hero = DB_Hero::HERO4},
    {.id = ACH_BESTIARY, .name = "Bestiary", .icon = "achBestiary", .text = "Completed: ", .goal = ACH_BESTIARY_MAX},
    {.id = ACH_WANTED1, .name = "Wanted", .icon = "achWanted1", .text = "Wanted Completed: ", .goal = ACH_WANTED1_MAX,
     .exactly = true},
    {.id = ACH_WANTED2, .name = "Wanted X", .icon = "achWanted2", .text = "Wanted X Completed: ", .goal = ACH_WANTED2_MAX,
     .exactly = true},
    {.id = ACH_MATCH, .name = "Defense", .icon = "achMatch", .text = "Defense Completion: ", .goal = ACH_MATCH_MAX,
     .exactly = true},
    {.id = ACH_FISH, .name = "Fisherman", .icon = "achFish", .text = "Fished all Rares: ", .goal = ACH_FISH_MAX,
     .exactly = true},
    {.id = ACH_SKI, .name = "Snowboard Extreme!", .icon = "achSki", .text = "Get Gold on Track 3"},
    {.id = ACH_RTS, .name = "Tactician", .icon = "achRts", .text = "Won all Mercenary Defense"},
    {.id = ACH_PET, .name = "Slime Tamer", .icon = "achPet", .text = "Achieved Pet level 10"},
    {.id = ACH_LOCK, .name = "Hackpicker", .icon = "achLock", .text = "Hackpicked Chests: ", .goal = ACH_LOCK_MAX,
     .exactly = true},
    {.id = ACH_GENERIC, .name = "Generic Quest", .icon = "achG", .text = "Completed the Secret Quest"},
    {.id = ACH_FIRSTBATTLE, .name = "First!", .icon = "achFirst", .text = "Win your first battle!"},
    {.id = ACH_CH71, .name = "Proof of Might", .icon = "achCh71", .text = "Beat Calloc"},
    {.id = ACH_CH72, .name = "Technology!", .icon = "achCh72", .text = "Beat Mechaslime"},
    {.id = ACH_CH73, .name = "Trees Bien", .icon = "achCh73", .text = "Beat Chimera Prime"},
    {.id = ACH_CH74, .name = "Comeback King", .icon = "achCh74", .text = "Beat Foxer"},
    {.id = ACH_CH75, .name = "Judge", .icon = "achCh75", .text = "Beat Seraph"},
    {.id = ACH_ARENA1, .name = "Small Town Gang", .icon = "achNORM1", .text = "Battle Arena"},
    {.id = ACH_ARENA2, .name = "Desert Crawlers", .icon = "achNORM2", .text = "Battle Arena"},
    {.id = ACH_ARENA3, .name = "Swamp Stalkers", .icon = "achNORM3", .text = "Battle Arena"},
    {.id = ACH_ARENA4, .name = "Highlands Flyers", .icon = "achNORM4", .text = "Battle Arena"},
    {.id = ACH_ARENA5, .name = "Snowy Chillers", .icon = "achNORM5", .text = "Battle Arena"},
    {.id = ACH_ARENA6, .name = "[X] Small Town Gang", .icon = "achNORMX1", .text = "Battle Arena"},
    {.id = ACH_ARENA7, .name = "[X] Desert Crawlers", .icon = "achNORMX2", .text = "Battle Arena"},
    {.id = ACH_ARENA8, .name = "[X] Swamp Stalkers", .icon = "achNORMX3", .text = "Battle Arena"},
    {.id = ACH_ARENA9, .name = "[X] Highlands Flyers", .icon = "achNORMX4", .text = "Battle Arena"},
    {.id = ACH_ARENA10, .name = "[X] Snowy Chillers", .icon = "achNORMX5", .text = "Battle Arena"},
    {.id = ACH_ARENA11, .name = "The Small 3", .icon = "achBOSS1", .text = "Battle Arena"},
    {.id = ACH_ARENA12, .name = "The Dead", .icon = "achBOSS2", .text = "Battle Arena"},
    {.id = ACH_ARENA13, .name = "Royalty", .icon = "achBOSS3", .text = "Battle Arena"},
    {.id = ACH_ARENA14, .name = "Earth, Wind and Fire", .icon = "achBOSS4", .text = "Battle Arena"},
    {.id = ACH_ARENA15, .name = "The Big 3", .icon = "achBOSS5", .text = "Battle Arena"},
    {.id = ACH_CARD1, .name = "Card Class D", .icon = "achCard1", .text = "Win 5 Class D Card battles."},
    {.id = ACH_CARD2, .name = "Card Class C", .icon = "achCard2", .text = "Win 5 Class C Card battles."},
    {.id = ACH_CARD3, .name = "Card Class B", .icon = "achCard3", .text = "Win 5 Class B Card battles."},
    {.id = ACH_CARD4, .name = "Card Class A", .icon = "achCard4", .text = "Win 5 Class A Card battles."},
    {.id = ACH_CARD5, .name = "Card Class S", .icon = "achCard5", .text = "Win 5 Class S Card battles."},
    {.id = ACH_CARD6, .name = "Card Class GM", .icon = "achCard6", .text = "Win 5 Class GM Card battles."},
    {.id = ACH_CARDDUZERAZ, .name = "Impossible Deck", .icon = "achCardDuzeraz", .text = "Defeat Card Master in a card battle."},
    {.id = ACH_CARDHIRO, .name = "Number One Card", .icon = "achCardHiro", .text = "Obtain the Number One Card."},
    {.id = ACH_MQ_EXP, .name = "What Sword?", .icon = "achEX", .text = "Complete Chapter VI"},
};
// clang-format on

std::string describe(const AchievementRow& row) {
    // Ultimates return here, so their text and goal play no part in the description. ACH_H3_LIMIT1
    // gives "Used ", the name of HERO3, and "'s Snipe".
    if (row.hero >= 0)
        return "Used " + DB_Hero::getHeroNameID(row.hero) + "'s " + std::string(row.name);
    std::string text(row.text);
    // Seven rare fish give "Fished all Rares: 7/18". The count is not held at the goal, so a
    // bestiary count of 123 reads "Completed: 123/122". With a goal of 1 the text stands alone.
    if (row.goal > 1)
        text += std::to_string(Game_System::getAchievementCount(row.id)) + "/" + std::to_string(row.goal);
    return text;
}

} // namespace

// Builds a new record on each call with the count of that moment written into its description. A
// record that is kept does not follow the counter, so a screen that must show progress has to ask
// again.
std::optional<Game_Object> getAchievement(int id) {
    const AchievementRow* row = findRow(achievements, id);
    // An id without a row gives no record at all, so callers must test the result before using it.
    if (!row)
        return std::nullopt;
    Game_Object record{std::string(row->name)};
    record.setObjIcon(row->icon);
    record.setDescription(describe(*row));
    return record;
}

// An id without a row answers 1, the same as an achievement earned in one go, so the result does
// not tell whether the id exists. The card classes also answer 1, although their texts speak of
// five battles: their counters stand for the achievement and not for the battles won.
int getGoal(int id) {
    const AchievementRow* row = findRow(achievements, id);
    return row ? row->goal : 1;
}

// Looks only at the count it is given and changes nothing. For an exact achievement the answer
// turns false again once the count has passed the goal, so a caller that raises a counter by more
// than one at a time can step over the moment when it is true.
bool isReached(int id, int count) {
    const AchievementRow* row = findRow(achievements, id);
    // The fallback keeps an unknown id from dereferencing a null row. Such an id counts as reached
    // from 1 upwards.
    const int goal = row ? row->goal : 1;
    // The condition is the whole of "row && row->exactly", since && binds tighter than the
    // question mark. ACH_FISH, which is exact, is reached at 18 but not at 19, while ACH_BESTIARY
    // is reached at 122 and at 123 alike.
    return row && row->exactly ? count == goal : count >= goal;
}

} // namespace DB_Achievements
