#pragma once

/// The quests: main ones below 100, side ones above.
namespace DB_Events {

enum Id : int {
    NO_QUEST = -1,

    // Chapter 1 main
    MQ1_INTRO = 0,
    MQ1_FOREST1 = 1,
    MQ1_THIEF = 2,
    MQ1_SMALLTOWN = 3,
    MQ1_DARGON = 4,
    MQ1_DODIR = 5,
    MQ1_ORCISLE = 6,
    MQ1_MARI = 7,
    MQ1_PLAINS = 8,
    MQ1_BRIDGE = 9,

    // Chapter 2 main
    MQ2_VALLEY = 20,
    MQ2_DESERTTOWN = 21,
    MQ2_TRAIN = 22,
    MQ2_MINE = 23,
    MQ2_DESERTRETURN1 = 24,
    MQ2_DESERT = 25,
    MQ2_TOMB = 26,
    MQ2_DESERTRETURN2 = 27,
    MQ2_TUNNEL = 28,

    // Chapter 3 main
    MQ3_PORTTOWN = 40,
    MQ3_CAVE = 41,
    MQ3_BARRENS = 42,
    MQ3_SWAMP1 = 43,
    MQ3_FOREST = 44,
    MQ3_SWAMP2 = 45,
    MQ3_NECRO = 46,
    MQ3_SWAMP3 = 47,
    MQ3_PORTRETURN = 48,
    MQ3_BRIDGE = 49,

    // Chapter 4 main
    MQ4_CASTLE = 50,
    MQ4_TOWER1 = 51,
    MQ4_CASTLERETURN1 = 52,
    MQ4_FOREST1 = 53,
    MQ4_VALLEY = 54,
    MQ4_MOUNTAIN = 55,
    MQ4_CLIFF = 56,
    MQ4_FOREST2 = 57,
    MQ4_TOWER = 58,
    MQ4_CASTLERETURN2 = 59,
    MQ4_PLAINS = 60,

    // Chapter 5 main
    MQ5_ICECAVE1 = 61,
    MQ5_SNOW1 = 62,
    MQ5_SNOWTOWN1 = 63,
    MQ5_ICEFOREST1 = 64,
    MQ5_ICEFORT1 = 65,
    MQ5_SKI = 66,
    MQ5_SNOW2 = 67,
    MQ5_FLYING1 = 68,
    MQ5_ABYSS1 = 69,

    // After the ending
    MQ6_OP1 = 80,
    MQ6_FINAL = 81,

    // Expansion main
    MQEX_1 = 85,
    MQEX_2 = 86,
    MQEX_3 = 87,
    MQEX_4 = 88,
    MQEX_5 = 89,
    MQEX_6 = 90,

    // Town wanted posters
    SQ_SMALLTOWN1 = 101,
    SQ_SMALLTOWN2 = 102,
    SQ_SMALLTOWN3 = 103,
    SQ_DESERTTOWN1 = 110,
    SQ_DESERTTOWN2 = 111,
    SQ_DESERTTOWN3 = 112,
    SQ_PORTTOWN1 = 120,
    SQ_PORTTOWN2 = 121,
    SQ_PORTTOWN3 = 122,
    SQ_CASTLE1 = 130,
    SQ_CASTLE2 = 131,
    SQ_CASTLE3 = 132,
    SQ_SNOWTOWN1 = 140,
    SQ_SNOWTOWN2 = 141,
    SQ_SNOWTOWN3 = 142,

    // Gem-match defences
    SQ_MATCH1 = 104,
    SQ_MATCH2 = 105,
    SQ_MATCH3 = 114,
    SQ_MATCH4 = 115,
    SQ_MATCH5 = 124,
    SQ_MATCH6 = 125,
    SQ_MATCH7 = 134,
    SQ_MATCH8 = 135,
    SQ_MATCH9 = 144,
    SQ_MATCH10 = 145,

    // Rematches (X)
    SQ_SMALLTOWN61 = 150,
    SQ_SMALLTOWN62 = 151,
    SQ_SMALLTOWN63 = 152,
    SQ_DESERTTOWN61 = 153,
    SQ_DESERTTOWN62 = 154,
    SQ_DESERTTOWN63 = 155,
    SQ_PORTTOWN61 = 156,
    SQ_PORTTOWN62 = 157,
    SQ_PORTTOWN63 = 158,
    SQ_CASTLE61 = 159,
    SQ_CASTLE62 = 160,
    SQ_CASTLE63 = 161,
    SQ_SNOWTOWN61 = 162,
    SQ_SNOWTOWN62 = 163,
    SQ_SNOWTOWN63 = 164,

    // Optional bosses
    SQ_OPTION1 = 170,
    SQ_OPTION2 = 171,
    SQ_OPTION3 = 172,
    SQ_OPTION4 = 173,
    SQ_OPTION5 = 174,
    SQ_OPTION6 = 175,

    // Lake monster
    SQ_G = 180,

    // Stolen-item chain
    SQ_KOOHII1 = 190,
    SQ_KOOHII2 = 191,
    SQ_KOOHII3 = 192,
    SQ_KOOHII4 = 193,
    SQ_KOOHII5 = 194,
};

/// Which of a quest's cutscenes is due: the intro, the one before the boss, or neither.
enum Stage : int { CS_INTRO = 0, CS_BEFORE = 1, CS_AFTER = 2 };

/// The party follows one main quest and at most one side quest.
enum Side : int { MQ = 1, SQ = 2 };

/// The lessons that play on a first visit only.
enum Tutorial : int { TUT_PET = 0, TUT_LIMIT = 1, TUT_CARD = 2 };

enum HelpPage : int { H_MAP, H_DUN, H_MENU, H_EQUIP, H_INV, H_BATTLE, H_PET, H_MATCH, NUM_HELP };

} // namespace DB_Events
