#pragma once

/// The achievements. An id is the place of its counter in a saved game.
namespace DB_Achievements {

enum Id : int {
    ACH_CH1 = 0,
    ACH_CH2 = 1,
    ACH_CH3 = 2,
    ACH_CH4 = 3,
    ACH_CH5 = 4,
    ACH_CH61 = 5,
    ACH_CH62 = 6,
    ACH_CH63 = 7,
    ACH_CH64 = 8,
    ACH_SLAYER = 9,
    ACH_GUARDIAN = 10,
    ACH_THIEF = 11,
    ACH_MAGE = 12,
    ACH_TRICKSTER = 13,
    ACH_HEALER = 14,
    ACH_H1_LIMIT1 = 15,
    ACH_H1_LIMIT2 = 16,
    ACH_H1_LIMIT3 = 17,
    ACH_H2_LIMIT1 = 18,
    ACH_H2_LIMIT2 = 19,
    ACH_H2_LIMIT3 = 20,
    ACH_H3_LIMIT1 = 21,
    ACH_H3_LIMIT2 = 22,
    ACH_H3_LIMIT3 = 23,
    ACH_H4_LIMIT1 = 24,
    ACH_H4_LIMIT2 = 25,
    ACH_H4_LIMIT3 = 26,
    ACH_BESTIARY = 27,
    ACH_WANTED1 = 28,
    ACH_WANTED2 = 29,
    ACH_MATCH = 30,
    ACH_FISH = 31,
    ACH_SKI = 32,
    ACH_RTS = 33,
    ACH_PET = 34,
    ACH_LOCK = 35,
    ACH_GENERIC = 36,
    ACH_FIRSTBATTLE = 37,
    ACH_CH71 = 38,
    ACH_CH72 = 39,
    ACH_CH73 = 40,
    ACH_CH74 = 41,
    ACH_CH75 = 42,
    ACH_ARENA1 = 43,
    ACH_ARENA2 = 44,
    ACH_ARENA3 = 45,
    ACH_ARENA4 = 46,
    ACH_ARENA5 = 47,
    ACH_ARENA6 = 48,
    ACH_ARENA7 = 49,
    ACH_ARENA8 = 50,
    ACH_ARENA9 = 51,
    ACH_ARENA10 = 52,
    ACH_ARENA11 = 53,
    ACH_ARENA12 = 54,
    ACH_ARENA13 = 55,
    ACH_ARENA14 = 56,
    ACH_ARENA15 = 57,
    ACH_CARD1 = 58,
    ACH_CARD2 = 59,
    ACH_CARD3 = 60,
    ACH_CARD4 = 61,
    ACH_CARD5 = 62,
    ACH_CARD6 = 63,
    ACH_CARDDUZERAZ = 64,
    ACH_CARDHIRO = 65,
    ACH_MQ_EXP = 66,
};

constexpr int NUM_ACHIEVEMENTS = 67;

/// One less than there are counted enemies, since one of them can be recorded along with another and never count.
constexpr int ACH_BESTIARY_MAX = 122;
constexpr int ACH_WANTED1_MAX = 15;
constexpr int ACH_WANTED2_MAX = 15;
constexpr int ACH_MATCH_MAX = 10;
constexpr int ACH_FISH_MAX = 18;
constexpr int ACH_LOCK_MAX = 15;
/// The campaign's last level. ACH_RTS itself is counted only once, when that level is won.
constexpr int ACH_RTS_MAX = 7;

} // namespace DB_Achievements
