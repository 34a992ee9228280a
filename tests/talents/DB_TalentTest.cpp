/*
 * Checks the conversion between a class with its level and a talent id, and the names given to
 * talents, levels and stats, with values out of range among them.
 */
#include "talents/DB_Talent.h"

#include <gtest/gtest.h>

using namespace DB_Talent;

TEST(DB_Talent, ConvertsIdsBothWays) {
    EXPECT_EQ(convertCL(MAGE, 2), 17);
    EXPECT_EQ(convertTID(17), (Game_Inventory{MAGE, 2}));
    for (const auto& [tClass, level] : {std::pair{2, 5}, {6, 0}, {-1, 0}, {1, -1}})
        EXPECT_EQ(convertCL(tClass, level), -1);
    // Just outside 0 to 29 the answer is class 0 and level 0, whereas convertCL answers -1.
    for (const int tid : {-1, 30})
        EXPECT_EQ(convertTID(tid), (Game_Inventory{0, 0}));
}

TEST(DB_Talent, NamesWhatItKnows) {
    EXPECT_EQ(getTalentName(MAGE), "Elementalist");
    EXPECT_EQ(getTalentName(6), "");
    EXPECT_EQ(getTalentLevel(2), "III");
    EXPECT_EQ(getTalentLevel(5), "ERROR LOL");
    EXPECT_EQ(getStatName({.type = T_HP, .inc = 19}), "HP +19");
    EXPECT_EQ(getStatName({.type = T_CHOOSE}), "CHOOSE:");
    EXPECT_EQ(getStatName({.type = T_SPELL, .inc = 700}), "");
    EXPECT_EQ(getStatIconType(T_SPELL), "");
}
