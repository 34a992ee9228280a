#include "core/DB_Object.h"
#include "core/saves/Save_Limits.h"
#include "core/saves/Save_Slot.h"
#include "support/FreshGame.h"
#include "town/DB_Events.h"
#include "units/ArmorIds.h"
#include "units/DB_Armors.h"
#include "units/DB_Weapons.h"

#include <functional>

namespace {

using State = Save_Slot::State;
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
        ASSERT_TRUE(Game_System::saveData(SLOT));
        EXPECT_EQ(state(), expected) << id << " at " << level;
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
        EXPECT_TRUE(Game_System::saveData(SLOT));
        return state();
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
