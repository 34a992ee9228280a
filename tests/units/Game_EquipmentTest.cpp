/*
 * Checks what weapons and armour give at a level, what they cost to upgrade and that their numbers
 * stay as they are. A piece is named by a Game_Inventory of id and level and looked up through
 * getEquip(), getWeapon() or getArmor(). bonuses() and contribution() flatten the record into
 * plain numbers, so that two pieces can be compared in one step.
 */
#include "units/Game_Equipment.h"

#include "core/DB_Object.h"
#include "units/DB_Armors.h"
#include "units/DB_Weapons.h"

#include <gtest/gtest.h>

#include <cstdint>

using namespace DB_Armors;
using namespace DB_Weapons;
namespace Status = DB_StatusEffects;
using Pairs = std::vector<Game_Inventory>;

namespace {

std::array<int, 5> bonuses(const Game_Equipment& piece) {
    return {piece.getHP(), piece.getMP(), piece.getAttack(), piece.getMagic(), piece.getSpeed()};
}

/// All that a piece folds into its wearer.
std::vector<double> contribution(const Game_Equipment& piece) {
    std::vector<double> values{static_cast<double>(piece.getLimit())};
    const auto append = [&](const auto& more) { values.insert(values.end(), more.begin(), more.end()); };
    append(bonuses(piece));
    // A piece without guards counts the same as one whose guards are all zero.
    append(piece.getGuardElement().value_or(DB_Element::Resists{}));
    append(piece.getGuardStatus().value_or(Status::Resists{}));
    append(flattenPairs(piece.getAutoStatus()));
    // Marks the border between two lists that vary in length. Without it, a status moved from the
    // automatic to the critical list could give the same numbers.
    values.push_back(0);
    append(flattenPairs(piece.getCritStatus()));
    return values;
}

} // namespace

TEST(Game_Equipment, BonusesGrowWithTheLevelUpToTheTop) {
    // The last case is an empty slot, which must still give a record, with no name and no bonuses.
    const struct {
        Game_Inventory piece;
        const char* name;
        std::array<int, 5> bonuses;
    } cases[] = {
        {{SWD_BAL1, 1}, "Evoblade I", {0, 0, 20, 20, 20}},
        {{GUN_ATK1, 20}, "Giant Cannon I", {0, 0, 90, 45, 45}},
        {{GUN_RANDOMNERF2, 3}, "Spinning Roulette II", {0, 0, 63, 63, 63}},
        {{SCY_NERFMINUS3, 1}, "Demoncutter III", {0, 0, 95, 110, 110}},
        {{DGR_GUARDPLUS4, 99}, "Fan IV", {1670, 0, 600, 472, 635}},
        {{G_HAMMER, 7}, "Zozizu's Hammer", {}},
        {{HP1, 15}, "Plate I", {150, 0, 0, 0, 0}},
        {{HPMP3, 21}, "Goggles III", {1000, 90, 0, 0, 0}},
        {{STAT1, 11}, "Circlet I", {0, 0, 85, 85, 85}},
        {{}, "", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DB_Object::getEquip(c.piece).getName(), c.name);
        EXPECT_EQ(bonuses(DB_Object::getEquip(c.piece)), c.bonuses) << c.name;
    }
}

TEST(Game_Equipment, GuardsAndStatusesFollowTheLevel) {
    EXPECT_EQ(getWeapon(SCY_LOWHP3, 5).getGuardElement(), (DB_Element::Resists{0, -14, -14, -14, -14, -14}));
    EXPECT_EQ(getWeapon(SCY_LOWHP3, 5).getAutoStatus(), (Pairs{{Status::LOWHP, -1}}));
    EXPECT_EQ(getArmor(FULLDEF1, 3).getGuardElement(), (DB_Element::Resists{0, -12, -12, -12, -12, -12}));
    // Guards are added to the percentage of an element's damage that the wearer takes, so -100
    // turns a normal 100 into none.
    EXPECT_EQ(getArmor(EARTHIM, 4).getGuardElement(), (DB_Element::Resists{0, 0, 0, -100, 0, 0}));
    EXPECT_EQ(getArmor(EARTHIM, 4).getFamily(), (std::vector<int>{EARTH1, MDEF1, MDEF2, MDEF3, MDEF4}));
    EXPECT_EQ(getArmor(STATUS2, 6).getGuardStatus().value().back(), 35);
    EXPECT_EQ(getArmor(SUPERATKC, 2).getCritStatus(), (Pairs{{Status::ATKUP, 8}, {Status::DEFUP, 6}}));
    EXPECT_EQ(getArmor(SUPERATKC, 2).getDescription(), "Casts ATK UP and DEF UP when HP is low.");
    EXPECT_EQ(getArmor(SUPERALLC, 5).getCritStatus().at(1), (Game_Inventory{Status::MAGUP, 11}));
    EXPECT_EQ(getArmor(EVA, 1).getDescription(), "Improves the chances of evading a Physical Attack to 30%.");
}

TEST(Game_Equipment, AnArmourTierStartsWhereTheOneBelowEnds) {
    for (int id = HP1; id <= LUCK; ++id) {
        const Game_Equipment top = getArmor(id, 99);
        // A next tier of -1 means that none follows. Otherwise, going from the top level to level
        // 1 of the next tier must change nothing for the wearer; STAT1 is exempt.
        if (top.getNext() != -1 && id != STAT1) {
            EXPECT_EQ(contribution(top), contribution(getArmor(top.getNext(), 1))) << top.getName();
        }
    }
}

TEST(Game_Equipment, UpgradesTakeScrapAndThenAGemForEachTier) {
    const auto upgradeFully = [](Game_Inventory piece) {
        Pairs paid;
        for (auto record = DB_Object::getEquip(piece); record.canUpgrade(); record = DB_Object::getEquip(piece)) {
            const Game_Inventory cost = record.getUpgradeCost();
            // Payments in a row with the same item are merged into one entry, with level serving
            // as the amount, so a path of many steps reads as scrap, gem, scrap.
            if (paid.empty() || paid.back().id != cost.id)
                paid.push_back({cost.id, 0});
            paid.back().level += cost.level;
            piece = record.getUpgraded(piece.id);
        }
        return paid;
    };
    using namespace DB_Items;
    EXPECT_EQ(upgradeFully({DGR_SPD1, 1}), (Pairs{{UPGRADE1, 75},
                                                  {COMPONENT1, 1},
                                                  {UPGRADE1, 240},
                                                  {COMPONENT2, 1},
                                                  {UPGRADE1, 1225},
                                                  {COMPONENT3, 1},
                                                  {UPGRADE1, 67130}}));
    EXPECT_EQ(getArmor(HP2, 2).getNumUpgrade(), 11);
    // Neither of these pieces can be upgraded, so the loop never runs and nothing is paid.
    EXPECT_TRUE(upgradeFully({FIREIM, 4}).empty());
    EXPECT_TRUE(upgradeFully({G_SPEAR, 1}).empty());
}

// Saved heroes carry these values in their stats. If this fails, old saves need an upgrade step.
TEST(Game_Equipment, WhatWornPiecesGiveNeverChanges) {
    // Unsigned arithmetic wraps on overflow, so the result is well defined, and multiplying by 31
    // makes the order count. Values go through int first because converting a negative double
    // straight to unsigned is undefined; fractions are dropped on the way.
    std::uint32_t fingerprint = 0;
    for (int id = SWD_BAL1; id <= LUCK; ++id)
        for (const int level : {1, 2, 99})
            for (const double value : contribution(DB_Object::getEquip({id, level})))
                fingerprint = fingerprint * 31 + static_cast<std::uint32_t>(static_cast<int>(value));
    EXPECT_EQ(fingerprint, 845372956u);
}
