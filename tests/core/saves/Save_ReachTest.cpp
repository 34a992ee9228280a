#include "core/DB_Data.h"
#include "core/DB_Object.h"
#include "core/Game_Hero_Data.h"
#include "core/Game_System.h"
#include "core/party/Party_Roster.h"
#include "core/saves/Save_Limits.h"
#include "core/saves/Save_Slot.h"
#include "core/saves/Saved_Game.h"
#include "support/FreshGame.h"
#include "talents/Game_Class_Level.h"
#include "talents/TalentIds.h"
#include "town/DB_Events.h"
#include "town/DB_Job.h"
#include "units/ArmorIds.h"
#include "units/DB_Armors.h"
#include "units/DB_Hero.h"
#include "units/DB_Items.h"
#include "units/DB_Spells.h"
#include "units/DB_Weapons.h"
#include "world/DB_Map.h"

#include <algorithm>
#include <functional>
#include <span>

namespace {

using State = Save_Slot::State;
using namespace DB_Hero;
constexpr int SLOT = 2;
constexpr int ID_BOUND = 1000;

/// The level at which an upgrade stops.
int topLevel(int id) {
    return DB_Object::getEquip({id, 1}).getMaxLevel();
}

/// A slot of a new game, edited as a damaged file might be.
class SaveReach : public FreshGame {
protected:
    SaveReach() {
        playOpening();
        EXPECT_TRUE(Game_System::saveData(SLOT));
    }

    StoreRecord& saved() { return store.entries.at("KZ4Save1").record; }
    StoreList& list(const std::string& key) { return std::get<StoreList>(saved().at(key)); }
    State state() { return Save_Slot(SLOT).getState(); }
    /// What a save of the game being played would hold, read as a load reads it. A save writes it only when good.
    static State asSaved() { return Save_Slot(Store::Entry{State::Good, Saved_Game::capture().write()}).getState(); }

    static void startOver() {
        DB_Data::initOptions();
        DB_Data::runInit();
        playOpening();
    }

    /// The weapon of the kind with the highest id: the last tier.
    static int lastWeaponOf(int kind) {
        int last = -1;
        for (int id = 0; id < ID_BOUND; ++id)
            if (DB_Weapons::exists(id) && DB_Weapons::getWeapon(id, 1).getWeaponType() == kind)
                last = id;
        return last;
    }
};

} // namespace

TEST_F(SaveReach, GearWrittenOverTheStatsWithoutThemIsDamaged) {
    // Each hero's weapon swapped for the last tier of its kind at level 99, the stats left as they were.
    for (int place = 0; place < 4; ++place) {
        const std::string key = "HERO" + std::to_string(place + 1) + "Equip";
        list(key)[0] = double(lastWeaponOf(hero(place).getWeaponType()));
        list(key)[1] = 99.;
    }
    EXPECT_EQ(state(), State::Damaged);
}

TEST_F(SaveReach, AWornWeaponIsOfTheHerosKindAndWithinItsTopLevel) {
    const int own = lastWeaponOf(hero(0).getWeaponType());
    const int other = lastWeaponOf(hero(1).getWeaponType());
    const int top = topLevel(own);
    const struct {
        int id, level;
        State state;
    } cases[] = {{own, top, State::Good}, {own, top + 1, State::Damaged}, {other, 1, State::Damaged}};
    for (const auto [id, level, expected] : cases) {
        startOver();
        hero(0).equipWeapon({id, level});
        EXPECT_EQ(asSaved(), expected) << id << " at " << level;
    }
    list("invWeapon") = {double(own), double(top + 1)};
    EXPECT_EQ(state(), State::Damaged);
}

TEST_F(SaveReach, TheWeaponsAndTheArmourShareOneBag) {
    const auto fill = [this](int weapons, int armour) {
        startOver();
        for (int i = 0; i < weapons; ++i)
            party().getInvWeapon().push_back({DB_Weapons::SWD_ATK1, 1});
        for (int i = 0; i < armour; ++i)
            party().getInvArmor().push_back({DB_Armors::EARTH1, 1});
        return asSaved();
    };
    EXPECT_EQ(fill(5000, Party_Bags::INV_SLOTS - 5000), State::Good);
    EXPECT_EQ(fill(5000, Party_Bags::INV_SLOTS - 4999), State::Damaged);
    EXPECT_EQ(fill(Party_Bags::INV_SLOTS, Party_Bags::INV_SLOTS), State::Damaged);
}

TEST_F(SaveReach, WhatPlayWritesAfterAnAcceptedSlotIsAcceptedToo) {
    // The strongest weapon of its kind at its top, with the hero otherwise as its table makes it; then play swaps
    // it for every other weapon of the kind and for every armour piece at its top, and saves after each.
    Game_Hero& ember = hero(0);
    const int kind = ember.getWeaponType();
    const int strongest = lastWeaponOf(kind);
    ember.equipWeapon({strongest, topLevel(strongest)});
    playUpTo(DB_Events::MQ4_CASTLERETURN2);
    ASSERT_TRUE(Game_System::saveData(SLOT));
    ASSERT_EQ(state(), State::Good);
    int worn = 0;
    for (int id = 0; id < ID_BOUND; ++id) {
        const bool isWeapon = DB_Weapons::exists(id) && DB_Weapons::getWeapon(id, 1).getWeaponType() == kind;
        if (!isWeapon && !DB_Armors::exists(id))
            continue;
        for (int slot = isWeapon ? 0 : 1; slot <= (isWeapon ? 0 : Game_Hero::NUM_ARMOR_SLOTS); ++slot) {
            dress(ember, slot, {id, topLevel(id)});
            ++worn;
        }
        ASSERT_TRUE(Game_System::saveData(SLOT));
        EXPECT_EQ(state(), State::Good) << id;
    }
    EXPECT_GT(worn, 50);
}

TEST_F(SaveReach, TheQuestsAreEachDoneOnce) {
    using namespace DB_Events;
    // Done, and the main quest: the one after the first, the first itself, or one before a quest that is done.
    const struct {
        std::vector<double> done;
        int main;
        State state;
    } cases[] = {{{MQ1_INTRO}, MQ1_FOREST1, State::Good},
                 {{MQ1_INTRO, MQ1_FOREST1, MQ1_INTRO}, MQ1_THIEF, State::Damaged},
                 {{MQ1_INTRO}, MQ1_INTRO, State::Damaged},
                 {{MQ1_FOREST1}, MQ1_INTRO, State::Damaged},
                 {{MQ1_INTRO, MQ1_THIEF}, MQ1_FOREST1, State::Damaged}};
    for (const auto& [done, main, expected] : cases) {
        list("qQuest") = {done.begin(), done.end()};
        saved()["qMainQuest"] = double(main);
        EXPECT_EQ(state(), expected) << main;
    }
    list("qQuest") = {double(SQ_SMALLTOWN1)};
    saved()["qSideQuest"] = double(SQ_SMALLTOWN1);
    EXPECT_EQ(state(), State::Damaged);
}

TEST_F(SaveReach, TheOptionsThatOnlyASaveSetsTakeAnyWholeNumber) {
    for (const double value : {2., 3., -7., 2147483647.}) {
        for (const char* key : {"_opEffects", "_opResolution", "_opCamera", "_opZoom"})
            saved()[key] = value;
        startOver();
        ASSERT_TRUE(Game_System::loadData(SLOT)) << value;
        EXPECT_EQ(Game_System::opCamera, value);
        EXPECT_EQ(Game_System::opZoom, value);
        EXPECT_EQ(Game_System::opEffects, value);
        EXPECT_EQ(Game_System::opResolution, value);
    }
    saved()["_opZoom"] = 1.5;
    EXPECT_EQ(state(), State::Damaged);
}

TEST_F(SaveReach, WhatFollowsFromTheTableAndThePiecesWornIsHeldExactly) {
    using namespace DB_Armors;
    playUpTo(DB_Events::MQ4_CASTLERETURN2);
    Game_Hero& ember = hero(0);
    dress(ember, 1, {FIRE1, 3});
    dress(ember, 2, {SLEEP, 2});
    dress(ember, 3, {ATKUPA, 1});
    dress(hero(1), 1, {REGENC, 1});
    ember.equipWeapon({lastWeaponOf(ember.getWeaponType()), 1});
    ASSERT_TRUE(Game_System::saveData(SLOT));
    ASSERT_EQ(state(), State::Good);
    const StoreRecord sound = saved();
    const auto add = [this](const std::string& key, std::size_t at, double change) {
        list(key).at(at) = std::get<double>(list(key).at(at)) + change;
    };
    const std::function<void()> edits[] = {
        // The charm worn without the guard that it lends, as the table gives the guard.
        [&] { list("HERO1ElementResist")[DB_Element::FIRE] = DB_Hero::getHero(HERO1).getElementResists()[1]; },
        [&] { add("HERO1ElementResist", DB_Element::FIRE, -1); },
        [&] { add("HERO1StatusResist", DB_StatusEffects::SLEEP - DB_StatusEffects::START_NERF, 1); },
        // An opening status listed twice over, or not at all, and a low-HP one dropped.
        [&] {
            list("HERO1AutoStatus").insert(list("HERO1AutoStatus").end(), {list("HERO1AutoStatus")[0], 1.});
        },
        [&] { list("HERO1AutoStatus").clear(); },
        [&] { list("HERO2CritStatus").clear(); },
        // A spell that neither the table nor a talent node learned gives.
        [&] { list("HERO1Skills").emplace_back(double(DB_Spells::FIREALL2)); },
        // An ultimate other than the weapon's, and fewer armour slots than the quests done have opened.
        [&] { list("HERO1Stats")[10] = 1.; },
        [&] { list("HERO2Stats")[9] = 2.; },
    };
    for (std::size_t edit = 0; edit < std::size(edits); ++edit) {
        saved() = sound;
        edits[edit]();
        EXPECT_EQ(state(), State::Damaged) << "edit " << edit;
    }

    // What play does from there keeps the slot good: every piece taken off again.
    saved() = sound;
    startOver();
    ASSERT_TRUE(Game_System::loadData(SLOT));
    for (const int place : {0, 1})
        for (int slot = 1; slot <= Game_Hero::NUM_ARMOR_SLOTS; ++slot)
            hero(place).equipArmor(slot, {});
    // The player arranges the spells.
    hero(0).sortSpells(Game_Hero_Data::SORT_AZ);
    ASSERT_TRUE(Game_System::saveData(SLOT));
    EXPECT_EQ(state(), State::Good);
    EXPECT_EQ(hero(0).getElementResists(), DB_Hero::getHero(HERO1).getElementResists());
}

TEST_F(SaveReach, AStateThatNoOrderOfPlayReachesIsDamaged) {
    using namespace DB_Armors;
    using DB_Events::MQ4_CASTLERETURN2;
    const struct {
        const char* what;
        std::function<void()> play;
        State state;
    } cases[] = {
        {"armour worn in a slot that is still closed",
         [] {
             hero(0).equipArmor(2, {HP1, 1});
         },
         State::Damaged},
        {"the same once a quest has opened it",
         [] {
             playUpTo(DB_Events::MQ2_TUNNEL);
             dress(hero(0), 2, {HP1, 1});
         },
         State::Good},
        {"two pieces whose families name each other",
         [] {
             playUpTo(MQ4_CASTLERETURN2);
             hero(0).equipArmor(1, {HP1, 1});
             hero(0).equipArmor(2, {HP2, 1});
         },
         State::Damaged},
        // The family of the plate does not name the goggles, which it may so join.
        {"goggles, and then a plate beside them",
         [] {
             playUpTo(MQ4_CASTLERETURN2);
             dress(hero(0), 1, {HPMP1, 1});
             dress(hero(0), 2, {HP1, 1});
         },
         State::Good},
        {"a main quest ahead of one on its line that is not done", [] { party().setMainQuest(DB_Events::MQ1_THIEF); },
         State::Damaged},
        {"more armour slots open than the quests done give", [] { party().addPartyArmor(1); }, State::Damaged},
        {"one opening status listed many times over",
         [] {
             for (int time = 0; time < 5; ++time)
                 hero(0).addAutoStatus(getArmor(ATKUPA, 1).getAutoStatus());
         },
         State::Damaged},
        {"the party on a node that is not open", [] { party().setCurrMap(DB_Map::CASTLE); }, State::Damaged},
        {"the node that the main quest leads to closed",
         [] {
             playUpTo(DB_Events::MQ1_THIEF);
             std::vector<bool> open = party().getMapNodes();
             open.at(DB_Events::getQuest(DB_Events::MQ1_THIEF).nodeToId) = false;
             party().setMapNodes(open);
         },
         State::Damaged},
        // The rename box takes eight characters, and none that controls the text; emptied, it gives an empty name.
        {"a name of eight characters, each of two bytes",
         [] { hero(0).setUnitName("\u00c0\u00c9\u00ce\u00d5\u00dc\u00c7\u00d1\u00df"); }, State::Good},
        {"an empty name", [] { hero(0).setUnitName(""); }, State::Good},
        {"a name of nine characters", [] { hero(0).setUnitName("Emberwing"); }, State::Damaged},
        {"a name with a line break and a tab", [] { hero(0).setUnitName("a\nb\tc"); }, State::Damaged},
        {"a name with a NUL", [] { hero(0).setUnitName(std::string("a\0b", 3)); }, State::Damaged},
        {"a name with a control character beyond the first 128", [] { hero(0).setUnitName("a\u0085b"); },
         State::Damaged},
        {"a class level learned that the order leaves out",
         [] {
             std::vector<int> learned = hero(0).getTalent();
             learned.at(DB_Talent::MAGE1) = 0;
             hero(0).setTalent(learned);
         },
         State::Damaged},
        {"an order that names a class level still locked",
         [] {
             std::vector<int> order = hero(0).getTalentSequence();
             order.push_back(DB_Talent::HEALER1);
             hero(0).setTalentSequence(order);
         },
         State::Damaged},
        {"a class level that the grid unlocks", [] { hero(0).talentUnlock(DB_Talent::MAGE, 0); }, State::Good},
        {"the dragon behind another hero",
         [] {
             Party_Roster::removeParty(HERO1);
             Party_Roster::addParty(HERO1);
         },
         State::Damaged},
        {"a hero in neither the party nor the bench", [] { Party_Roster::removeGuest(HERO3); }, State::Damaged},
        {"a guest on the bench",
         [] {
             Party_Roster::removeParty(HERO4);
             Party_Roster::addGuest(ZOZIZU);
             Party_Roster::removeParty(ZOZIZU);
         },
         State::Damaged},
        // The guest beats the boss of the orcs' isle alone, the cutscene after it dismisses the guest, and the world
        // map saves on arrival: a party whose heroes are all dead.
        {"every hero dead",
         [] {
             playUpTo(DB_Events::MQ1_ORCISLE);
             for (const int id : {DB_Hero::HERO3, DB_Hero::HERO4})
                 party().removeParty(id);
             party().addGuest(DB_Hero::ZOZIZU);
             hero(0).dmgHP(hero(0).getMAXHP());
             hero(1).dmgHP(hero(1).getMAXHP());
             party().removeGuest(DB_Hero::ZOZIZU);
             ASSERT_TRUE(hero(0).isDead() && hero(1).isDead());
         },
         State::Good},
    };
    for (const auto& [what, play, expected] : cases) {
        startOver();
        play();
        // A state that would not load again is not written at all.
        EXPECT_EQ(asSaved(), expected) << what;
        EXPECT_EQ(Game_System::autoSave(), expected == State::Good) << what;
    }
}

TEST_F(SaveReach, WhatTheScenesDoToAPartyThatLoadsLeavesOneThatLoads) {
    // Every party that the check takes, as the game's own changes build it: the opening leaves the dragon alone, and
    // then up to three others join in turn, heroes from the bench and guests anew.
    const std::vector<int> heroes = {HERO2, HERO3, HERO4};
    const std::vector<int> guests = {ZOZIZU, DEZEDA, ZOZIZU2};
    const auto join = [&heroes](int id) {
        std::ranges::count(heroes, id) ? Party_Roster::addParty(id) : Party_Roster::addGuest(id);
    };
    std::vector<std::vector<int>> parties = {{}};
    for (std::size_t at = 0; at < parties.size(); ++at)
        for (const auto& some : {heroes, guests})
            for (const int id : some)
                if (parties[at].size() < Game_System::MAX_PARTY - 1 && !std::ranges::count(parties[at], id)) {
                    parties.push_back(parties[at]);
                    parties.back().push_back(id);
                }
    // What the scenes do: the heroes join and leave (the dragon never leaves), and guests come and go.
    const struct {
        void (*change)(int);
        const std::vector<int>& ids;
    } changes[] = {{Party_Roster::addParty, heroes},
                   {Party_Roster::removeParty, heroes},
                   {Party_Roster::addGuest, guests},
                   {Party_Roster::removeGuest, guests}};
    int tried = 0;
    for (const std::vector<int>& joined : parties) {
        startOver();
        DB_Data::startingParty();
        std::ranges::for_each(joined, join);
        ASSERT_EQ(std::ssize(Game_System::Hero), std::ssize(joined) + 1);
        ASSERT_EQ(asSaved(), State::Good);
        const Saved_Game before = Saved_Game::capture();
        for (const auto& [change, ids] : changes)
            for (const int id : ids) {
                before.restore();
                // A party of four has no room for a fifth, whoever would come.
                change(id);
                EXPECT_EQ(asSaved(), State::Good) << ::testing::PrintToString(joined) << " then " << id;
                ++tried;
            }
    }
    EXPECT_EQ(tried, (1 + 6 + 6 * 5 + 6 * 5 * 4) * 12);

    // As the save that shows it was made: the dragon gone, so that benching the last other hero left none.
    startOver();
    DB_Data::startingParty();
    Party_Roster::addParty(HERO2);
    Party_Roster::removeGuest(HERO1);
    EXPECT_EQ(asSaved(), State::Damaged);
}

TEST_F(SaveReach, AnUpgradeKeepsItsPieceInTheSameFamilies) {
    // So the order in which the pieces were put on is all that decides whether they can be worn together.
    const auto familyOf = [](int id) { return DB_Armors::getArmor(id, 1).getFamily(); };
    const auto names = [](const std::vector<int>& family, int id) { return std::ranges::count(family, id) == 1; };
    int upgrades = 0;
    for (int id = 0; id < ID_BOUND; ++id) {
        if (!DB_Armors::exists(id) || DB_Armors::getArmor(id, 1).getNext() == -1)
            continue;
        const int next = DB_Armors::getArmor(id, 1).getNext();
        ++upgrades;
        EXPECT_EQ(familyOf(id), familyOf(next)) << id;
        for (int other = 0; other < ID_BOUND; ++other) {
            if (!DB_Armors::exists(other))
                continue;
            EXPECT_EQ(names(familyOf(other), id), names(familyOf(other), next)) << other << " and " << id;
        }
    }
    EXPECT_GT(upgrades, 20);
}

TEST_F(SaveReach, OwnStatsThatPlayRaisesStopAtTheCap) {
    Game_Hero& ember = hero(0);
    const Game_Hero::Stats worn = ember.wornStats();
    constexpr int MOST = Save_Limits::MOST_STAT;
    ember.initHP(MOST + worn[0]);
    ember.initMP(MOST + worn[1]);
    ember.setStats(MOST + worn[2], MOST + worn[3], MOST + worn[4]);
    ASSERT_TRUE(Game_System::saveData(SLOT));
    ASSERT_EQ(state(), State::Good);

    // An item that raises every stat, and the whole of the first class level, whose nodes raise them too.
    ember.addStatItemData(DB_Items::getItem(DB_Items::STATALL));
    const int first = ember.getTalentSequence().at(0);
    Game_Class_Level grid(ember, first / DB_Talent::MAX_LEVEL, first % DB_Talent::MAX_LEVEL);
    while (!grid.isComplete()) {
        ember.addEXP(grid.optionsAt(grid.learned()).front().cost);
        ASSERT_TRUE(grid.canLearn());
        grid.learn();
    }
    ASSERT_TRUE(Game_System::saveData(SLOT));
    EXPECT_EQ(state(), State::Good);
    Save_Limits::Stats own = Save_Limits::statsOf(ember);
    std::ranges::transform(own, worn, own.begin(), std::minus<>());
    EXPECT_EQ(own, (Save_Limits::Stats{MOST, MOST, MOST, MOST, MOST}));
    EXPECT_EQ(ember.getHP(), ember.getMAXHP());

    // Below the cap, a gain is made whole.
    ember.setStats(MOST + worn[2] - 10, 0, 0);
    EXPECT_EQ(ember.gainStats({0, 0, 4, 0, 0})[2], 4);
    EXPECT_EQ(ember.gainStats({0, 0, 40, 0, 0})[2], 6);
}

TEST_F(SaveReach, AQuestOnTheWrongLineOrOneThatLeadsBackIntoItUndoneIsDamaged) {
    using namespace DB_Events;
    // The main quests lead only to main quests, and a job board posts, and a job leads to, only the others.
    const auto isIn = [](std::span<const Game_Quest> line, int id) {
        return id == NO_QUEST || std::ranges::count(line, id, &Game_Quest::id) == 1;
    };
    for (const Game_Quest& quest : mainQuests())
        EXPECT_TRUE(isIn(mainQuests(), quest.nextId) && !isIn(sideQuests(), quest.id)) << quest.id;
    for (const Game_Quest& quest : sideQuests())
        EXPECT_TRUE(isIn(sideQuests(), quest.nextId)) << quest.id;
    party().addInventory({DB_Items::SP_G3, 1});
    for (int node = 0; node < DB_Map::NUM_NODES; ++node)
        for (const int job : DB_Job::getJob(node))
            EXPECT_TRUE(isIn(sideQuests(), job)) << job;

    // A state that a slot could hold, and the step of play that ends the quest in question: the save after it would
    // not load, so neither may the slot.
    const struct {
        const char* what;
        std::function<void()> set;
        std::function<void()> play;
    } cases[] = {
        {"the main quest taken as the side quest too", [] { party().setSideQuest(party().getMainQuest()); },
         [] { party().progressMainQuest(MQ1_FOREST1, MQ1_THIEF); }},
        {"a quest of the story ahead taken as the side quest", [] { party().setSideQuest(MQ1_THIEF); },
         [] { party().progressSideQuest(MQ1_THIEF, MQ1_SMALLTOWN); }},
        {"a job taken as the main quest", [] { party().setMainQuest(SQ_SMALLTOWN1); },
         [] { party().progressMainQuest(SQ_SMALLTOWN1, NO_QUEST); }},
        {"an old quest that leads back into the story ahead of what is done",
         [] { party().setMainQuest(MQ2_DESERTRETURN2); },
         [] { party().progressMainQuest(MQ2_DESERTRETURN2, MQ2_TUNNEL); }},
    };
    for (const auto& [what, set, play] : cases) {
        startOver();
        set();
        EXPECT_EQ(asSaved(), State::Damaged) << what;
        play();
        EXPECT_EQ(asSaved(), State::Damaged) << what;
    }

    // The old quest once all that comes before the one it leads to is done, and what ending it leaves.
    startOver();
    playUpTo(MQ2_TUNNEL);
    party().setMainQuest(MQ2_DESERTRETURN2);
    EXPECT_EQ(asSaved(), State::Good);
    party().progressMainQuest(MQ2_DESERTRETURN2, MQ2_TUNNEL);
    EXPECT_EQ(asSaved(), State::Good);
}
