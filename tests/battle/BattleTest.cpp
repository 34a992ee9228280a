/*
 * Runs battles frame by frame without a screen: Log stands in for the view and writes down what it
 * is told to show. In the Battles fixture, open() starts a battle and plays up to the first hero's
 * command; a test then alters the fighters or gives a command, and play() runs on to the next
 * command or the end. The heroes live outside the battle, so tests prepare them directly, before
 * or during it. Other tests leave the battle out and drive the clock, the tactics, the payout or
 * the voices alone.
 */
#include "battle/Battle.h"

#include "battle/Battle_Outcome.h"
#include "battle/Battle_Tactics.h"
#include "enemies/DB_Enemy.h"
#include "enemies/DB_Troops.h"
#include "support/FreshGame.h"
#include "support/ScriptedRandom.h"
#include "town/DB_Events.h"
#include "units/DB_Items.h"
#include "units/DB_Spells.h"

#include <map>
#include <set>

using namespace DB_Enemy;
using Status = DB_StatusEffects::Id;
using Spell = DB_Spells::Id;
using Result = Battle::Result;

namespace {

constexpr int TURN = Battle_Clock::TURN;

class Log : public Battle_View {
public:
    void showHelp(std::string_view text) override { help.emplace_back(text); }
    void showVictoryScreen(const Battle_Spoils& paid) override { spoils = paid; }
    void showCounters() override { shown.emplace_back("counters"); }
    void pose(const Game_Unit& unit, Pose pose) override { poses.emplace_back(&unit, pose); }
    void showDefeat() override { shown.emplace_back("defeat"); }

    std::vector<std::string> help;
    std::vector<std::string> shown;
    // Units are told apart by address, since a troop may hold several enemies of one kind.
    std::vector<std::pair<const Game_Unit*, Battle_View::Pose>> poses;
    Battle_Spoils spoils;
};

class Battles : public FreshGame {
protected:
    // Replaces the battle of an earlier call, but the log runs on, so a test that counts entries
    // clears it first.
    Battle& start(std::vector<Game_Troop> troops) { return battle.emplace(Encounter{std::move(troops)}, log); }

    /// Up to the first command, which is the first hero's.
    Battle& open(std::initializer_list<int> enemies) {
        hero(0).addStatusEffect(Status::FIRST, -1);
        start({enemies.begin(), enemies.end()});
        play();
        return *battle;
    }

    /// Runs until a command is wanted or the battle is over, and answers how many frames that took.
    int play() {
        int frames = 0;
        for (; frames < 100'000 && !battle->activeHero() && battle->result() == Result::Undecided; ++frames)
            battle->runFrame();
        return frames;
    }

    Game_Enemy& enemy(int index = 0) { return battle->field().enemies().at(index); }
    static Game_Spell spell(int id) { return DB_Spells::getSpell(id).value(); }

    // Needs a hero whose command is awaited. The damage alone decides nothing: skipping the turn
    // lets the battle go on and notice the fallen. An enemy with another form then stands up again
    // in the same place, so such a boss takes two calls.
    void slayEnemies() {
        for (Game_Enemy& foe : battle->field().enemies())
            foe.dmgHP(foe.getHP());
        battle->runSkipTurn();
        play();
    }

    // Of ten equal chances, one charges or skips, one uses an item, four cast a drawn spell and
    // four the ultimate, or a plain attack if there is none. With no possible target it gives no
    // command; the hero stays active and the caller simply tries again.
    void giveAnyCommand(const std::vector<int>& spells, const std::vector<int>& items) {
        Game_Hero& actor = *battle->activeHero();
        const int kind = Random::below(10);
        if (kind == 0)
            return actor.getLimit() != 0 ? battle->runCharge() : battle->runSkipTurn();
        const int item = Random::pick(items);
        const Game_Spell action = kind == 1  ? DB_Items::getItem(item)
                                  : kind < 6 ? spell(Random::pick(spells))
                                             : Battle::ultimateOf(actor).value_or(spell(Spell::ATTACK));
        // No list at all means that the action needs no chosen target, while an empty list means
        // that there is nobody to aim at.
        const auto targets = battle->targetsOf(action);
        if (targets && targets->empty())
            return;
        Game_Unit* target = targets ? Random::pick(*targets) : nullptr;
        kind == 1 ? battle->runItem(item, target) : battle->runSpell(action, target);
    }

    // Declared before the battle, so that it is destroyed after the battle that reports to it.
    Log log;
    std::optional<Battle> battle;
};

} // namespace

TEST_F(Battles, AnAttackTakesItsTimeAndHalfATurn) {
    // The second hero is made ready as well, so the next command follows the attack directly and
    // no waiting is counted in its length.
    hero(1).addStatusEffect(Status::FIRST, -1);
    open({KINGSLIME});
    ASSERT_EQ(battle->activeHero(), &hero(0));
    const int counter = hero(0).getTurnCounter();
    battle->runSpell(spell(Spell::ATTACK), &enemy());
    // That is 84 frames, and the hit falls within the first 53 of them, as the next test relies
    // on.
    EXPECT_EQ(play(), 11 + 10 + 31 + 31 + 1);
    EXPECT_EQ(battle->activeHero(), &hero(1));
    EXPECT_EQ(log.help, std::vector<std::string>{"D attacks King Slime."});
    EXPECT_LT(enemy().getHP(), enemy().getMAXHP());
    EXPECT_NEAR(hero(0).getTurnCounter(), counter - 32766, 1200); // it has grown by one step since
}

TEST_F(Battles, EveryEnemyButTheOneJustFallenIsToldToStandAfterAHit) {
    hero(0).setStats(9000, 9000, 9000);
    open({SLIME1, SLIME1, SLIME1});
    // Felled behind the battle's back, so no pose has been logged for this death.
    enemy(0).dmgHP(enemy(0).getHP());
    log.poses.clear();
    battle->runSpell(spell(Spell::ATTACK), &enemy(1));
    for (int frame = 0; frame < 11 + 10 + 31 + 1; ++frame) // up to the hit, short of the checks
        battle->runFrame();
    ASSERT_TRUE(enemy(1).isDead());
    using enum Battle_View::Pose;
    const auto posesOf = [&](const Game_Unit& unit) {
        std::vector<Battle_View::Pose> held;
        for (const auto& [whom, pose] : log.poses)
            if (whom == &unit)
                held.push_back(pose);
        return held;
    };
    // The pose after a hit goes to each enemy but the one it felled, even to one that was already
    // dead.
    EXPECT_EQ(posesOf(enemy(0)), std::vector{Stand}) << "fallen before the hit";
    EXPECT_EQ(posesOf(enemy(1)), std::vector{Death});
    EXPECT_EQ(posesOf(enemy(2)), std::vector{Stand});
}

TEST_F(Battles, CountersGrowBySpeedAndHeroesGoFirst) {
    for (int place = 0; place < 4; ++place)
        hero(place).setSpeed(10 * (place + 1));
    Battle_Field field({Game_Troop(SLIME1)});
    Game_Enemy& foe = field.enemies()[0];
    foe.setSpeed(100);
    Battle_Clock clock(field);
    clock.start();
    hero(0).setTurnCounter(0);
    hero(3).setTurnCounter(TURN - 1);
    foe.setTurnCounter(TURN);
    // One step raises the counters and fills both hero(3), who was one short, and the enemy, who
    // was full before and is further ahead. The hero is still chosen.
    EXPECT_EQ(clock.advance(), &hero(3));
    EXPECT_EQ(hero(0).getTurnCounter(), 1023);
    EXPECT_EQ(foe.getTurnCounter(), TURN + 2867);
    // The status timer fires on each 11th call, so 22 calls see it fire twice.
    for (int step = 1; step <= 22; ++step)
        EXPECT_EQ(clock.runStatusTimer(), step % 11 == 0);
}

TEST_F(Battles, EveryoneStillTakesTurnsWhenThePartyIsSlowerThanStandingStill) {
    for (int place = 0; place < 4; ++place)
        hero(place).setSpeed(-600);
    Battle_Field field({Game_Troop(SLIME1)});
    field.enemies()[0].setSpeed(-600);
    Battle_Clock clock(field);
    clock.start();
    std::set<const Game_Unit*> moved;
    // Five fighters are awaited, four heroes and one enemy. The limit of 640 frames keeps a clock
    // that stands still from looping for ever.
    for (int frame = 0; frame < 10 * 64 && moved.size() < 5; ++frame)
        if (Game_Unit* first = clock.advance()) {
            moved.insert(first);
            // No battle is here to spend the turn, so the counter is emptied by hand to let the
            // others come forward.
            first->setTurnCounter(0);
        }
    EXPECT_EQ(moved.size(), 5);
}

TEST_F(Battles, MovesAreDrawnByWeightAndThenRest) {
    Game_Enemy foe;
    // The last two numbers hold BITE back, for one draw at the start and for two after each use.
    // So the first 0.99 cannot give it, 0.54 falls just short, 0.56 gives it, and of the three
    // draws of 0.99 after that only the last does.
    foe.addMove(Spell::BITE, 5, 1, 2);
    ScriptedRandom random{0.99, 0.54, 0.56, 0.99, 0.99, 0.99};
    for (const int move :
         {Spell::M_ATTACK, Spell::M_ATTACK, Spell::BITE, Spell::M_ATTACK, Spell::M_ATTACK, Spell::BITE})
        EXPECT_EQ(Battle_Tactics::drawMove(foe), move);
}

TEST_F(Battles, AGuardDrawsEveryAttackOnTheParty) {
    Battle_Field field({Game_Troop(BEHEMOTHKING)});
    hero(2).addStatusEffect(Status::GUARD, 3);
    hero(3).addStatusEffect(Status::GUARD, 3);
    // Two heroes are on guard, and the first in party order takes the attack.
    EXPECT_EQ(Battle_Tactics::forEnemy(field.enemies()[0], field).target, &hero(2));
    ScriptedRandom random{0.6, 0.9, 0.59};
    // The guard also catches a confused friend's blow at the party, but not one that goes to the
    // enemy.
    EXPECT_EQ(Battle_Tactics::forConfused(hero(0), field).target, &hero(2));
    EXPECT_EQ(Battle_Tactics::forConfused(hero(0), field).target, &field.enemies()[0]);
}

TEST_F(Battles, OnlyTheLastFormPaysAndTheFirstCompletesTheQuest) {
    const auto quest = *std::ranges::find(DB_Events::sideQuests(), KINGSLIME, &Game_Quest::monsterId);
    party().setSideQuest(quest.id);
    open({KINGSLIME});
    slayEnemies();
    EXPECT_EQ(enemy().getBattlerGraphic(), "mcBattlerKingslime2");
    // The first form has fallen, yet the battle goes on and nothing is paid.
    ASSERT_EQ(battle->result(), Result::Undecided);
    slayEnemies();

    ASSERT_EQ(battle->result(), Result::Won);
    EXPECT_EQ(log.spoils.received.at(0), (Game_Inventory{DB_Object::tGOLD, 165}));
    EXPECT_EQ(log.spoils.received.at(1), (Game_Inventory{DB_Object::tAP, 20}));
    EXPECT_EQ(log.spoils.received.back(), quest.getRewards().back());
    // The boss is noted by the form that began the battle, and so are the quest and the bestiary,
    // although another form fell last.
    EXPECT_EQ(log.spoils.boss, KINGSLIME);
    EXPECT_TRUE(party().isQuestComplete(quest.id));
    EXPECT_TRUE(hasId(party().getBestiary(), KINGSLIME));
    // Even a status given without end is gone once the battle is over.
    EXPECT_FALSE(hero(0).hasStatus(Status::FIRST));
}

TEST_F(Battles, AGemMatchJobIsAlsoWonByBeatingItsBoss) {
    const Game_Quest quest = DB_Events::getQuest(DB_Events::SQ_MATCH1);
    ASSERT_EQ(quest.monsterId, ZOMBIEKING);
    party().setSideQuest(quest.id);
    const int gold = party().getGold();
    open({SLIME1, ZOMBIEKING});
    slayEnemies();
    ASSERT_EQ(battle->result(), Result::Undecided); // the king's second form
    slayEnemies();

    ASSERT_EQ(battle->result(), Result::Won);
    EXPECT_TRUE(party().isQuestComplete(quest.id));
    EXPECT_EQ(party().getSideQuest(), quest.nextId);
    EXPECT_EQ(log.spoils.boss, ZOMBIEKING);
    const auto& received = log.spoils.received;
    for (const Game_Inventory reward : quest.getRewards())
        EXPECT_NE(std::ranges::find(received, reward), received.end());
    // The level of a gold entry is its amount, and 500 more comes on top of what the battle itself
    // paid.
    EXPECT_EQ(party().getGold(), gold + log.spoils.received.front().level + 500);
}

TEST_F(Battles, LuckRaisesTheDropsOfWhichEachEnemyGivesItsRarestTwo) {
    const Encounter encounter{{Game_Troop(SLIME1)}};
    Battle_Field field(encounter.troops);
    Game_Enemy& foe = field.enemies()[0];
    foe.resetLootExpGold();
    for (const auto& [item, percent] : {std::pair(DB_Items::HPOT1, 100), {DB_Items::HPOT2, 15}, {DB_Items::HPOT3, 5}})
        foe.addLoot(item, 1, percent);
    hero(0).addStatusEffect(Status::LUCK, -1);
    hero(3).addStatusEffect(Status::LUCK, -1);
    ScriptedRandom random{0.119, 0.219};
    // The rarest item is tried first. The draws 0.119 and 0.219 would miss 5 and 15 percent, so
    // luck has to lift both chances by about seven points. HPOT1 is certain to drop, but the two
    // places are taken by then.
    EXPECT_EQ(Battle_Outcome::payVictory(field, encounter).received,
              (std::vector<Game_Inventory>{{DB_Object::tGOLD, 0}, {DB_Items::HPOT3, 1}, {DB_Items::HPOT2, 1}}));
}

TEST_F(Battles, FallingWithTheLastEnemyIsADefeatUnlessSomeoneRevives) {
    for (const bool autoLife : {false, true}) {
        party().healParty();
        party().setGold(155);
        open({SLIME1});
        for (int place = 0; place < 3; ++place)
            hero(place).dmgHP(9999);
        // A petrified hero is alive but cannot go on, so with the other three fallen nobody is
        // left to fight.
        hero(3).addStatusEffect(Status::PETRIFY, -1);
        if (autoLife)
            hero(1).addStatusEffect(Status::AUTOLIFE, -1);
        log.shown.clear();
        slayEnemies();
        EXPECT_EQ(battle->result(), autoLife ? Result::Won : Result::Lost);
        // A win adds the slime's 15 to 155. A defeat takes a tenth: 139.5 would be left, which is
        // cut to 139.
        EXPECT_EQ(party().getGold(), autoLife ? 170 : 139);
        if (!autoLife) { // the fallen heroes' markers are down on the track before the banner
            EXPECT_EQ(log.shown, (std::vector<std::string>{"counters", "defeat"}));
        }
    }
}

TEST_F(Battles, LuckHelpsAFlightButNothingEscapesABoss) {
    const struct {
        int enemy;
        double draw;
        bool lucky;
        std::string help;
    } cases[] = {
        {SLIME1, 0.69, false, "Flee Successful!"},
        {SLIME1, 0.70, false, "Flee Failed!"},
        {SLIME1, 0.99, true, "Flee Successful!"},
        {KINGSLIME, 0, true, "Cannot Flee."},
    };
    for (const auto& [foe, draw, lucky, help] : cases) {
        open({foe});
        if (lucky)
            hero(0).addStatusEffect(Status::LUCK, -1);
        ScriptedRandom random;
        // With no script each draw from here on gives this number. The object is made after
        // open(), so the start of the battle is not affected.
        random.otherwise = draw;
        log.help.clear();
        battle->runSpell(spell(Spell::FLEE));
        play();
        // Entry 0 announces the attempt, and entry 1 tells how it went.
        EXPECT_EQ(log.help.at(1), help);
        EXPECT_EQ(battle->result() == Result::Fled, help == "Flee Successful!");
    }
}

TEST_F(Battles, RandomCommandsEndEveryBattle) {
    std::vector<int> spells;
    std::vector<int> items;
    for (int id = Spell::BASH; id <= Spell::MDEFUP2; ++id)
        if (DB_Spells::exists(id) && id != Spell::FLEE)
            spells.push_back(id);
    for (int id = DB_Items::HPOT1; id <= DB_Items::BSLOW2; ++id)
        if (DB_Items::exists(id))
            items.push_back(id);

    std::vector<std::vector<Game_Troop>> troops;
    for (int dungeon = 0; dungeon < DB_Map::NUM_NODES; ++dungeon)
        for (int level = 1; level <= 5; ++level)
            troops.push_back(DB_Troops::getTroops(dungeon, 1 + level % 2, level));
    for (int id = 0; id <= BOSSX15_2; ++id)
        if (getEnemy(id)->getHP() > 0)
            troops.push_back({Game_Troop(id)});
    // Empty troops must go, as the first member is read below to size the party.
    std::erase(troops, std::vector<Game_Troop>{});

    std::map<Result, int> results;
    for (const auto& troop : troops) {
        // Resets the shared data, so that no battle inherits the party that the one before left
        // behind.
        DB_Data::runInit();
        party().setHardMode(Random::below(2) == 0);
        // A party in the enemy's league, so that either side may win.
        const Game_Enemy foe = *getEnemy(troop[0].getID());
        for (const auto& member : Game_System::Hero) {
            member->initHP(foe.getAttack() * 3);
            member->setStats(foe.getHP() / 4, foe.getHP() / 4, foe.getSpeed());
            member->setLimit(3);
            member->addStatusEffect(Status::CRIT + Random::below(Status::MPMINUS - Status::CRIT + 1), -1);
        }
        start(troop);
        // The comma runs the battle up to the next command before asking whether there is one. The
        // loop therefore ends with the battle, or after 2000 rounds, which the check below reports
        // as a failure.
        for (int turn = 0; turn < 2000 && (play(), battle->activeHero()); ++turn)
            giveAnyCommand(spells, items);
        ASSERT_NE(battle->result(), Result::Undecided) << troop[0].getID();
        ++results[battle->result()];
    }
    EXPECT_GT(results[Result::Won], 0);
    EXPECT_GT(results[Result::Lost], 0);
}

TEST_F(Battles, ACallDuringTheWindUpSilencesTheOneAtTheBlow) {
    using enum Battle_Voice::Occasion;
    ScriptedRandom random;
    random.otherwise = 0;
    Battle_Voice voice(hero(0).getHeroID());
    EXPECT_EQ(voice.choose(Charge).first, "v_d_charge1");
    // The call at the charge uses up the next one at the blow, and only the blow after that is
    // heard again.
    EXPECT_EQ(voice.choose(SAttack).first, "");
    EXPECT_EQ(voice.choose(SAttack).first, "v_d_atk7");
    EXPECT_EQ(voice.choose(Intro).reply, "v_a_no");
    hero(3).dmgHP(9999);
    // The reply belongs to hero(3), so it falls silent with him while the intro can still be asked
    // for.
    EXPECT_EQ(voice.choose(Intro).reply, "");
    EXPECT_EQ(Battle_Voice(-1).choose(Hit).first, "");
}
