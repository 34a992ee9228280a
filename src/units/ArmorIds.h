#pragma once

/// The ids of all armour pieces and accessories. Saves store them.
namespace DB_Armors {

// clang-format off
enum Id : int {
    // Stat pieces
    HP1 = 500, HP2 = 501, HP3 = 502, HP4 = 503, MP1 = 505, MP2 = 506, MP3 = 507, MP4 = 508, ATK1 = 510, ATK2 = 511,
    ATK3 = 512, ATK4 = 513, MAG1 = 515, MAG2 = 516, MAG3 = 517, MAG4 = 518, SPD1 = 520, SPD2 = 521, SPD3 = 522,
    SPD4 = 523, HPMP1 = 525, HPMP2 = 526, HPMP3 = 527, STAT1 = 530, STAT2 = 531, STAT3 = 532,

    // Passives
    EVA = 535, CRIT = 536, FIRST = 537,

    // Charms and gems
    FIRE1 = 540, WATER1 = 541, EARTH1 = 542, WIND1 = 543, FIREIM = 550, WATERIM = 551, EARTHIM = 552, WINDIM = 553,

    // Shields, helms and full armour
    DEF1 = 560, DEF2 = 561, DEF3 = 562, DEF4 = 563, MDEF1 = 564, MDEF2 = 565, MDEF3 = 566, MDEF4 = 567,
    FULLDEF1 = 570, FULLDEF2 = 571, FULLDEF3 = 572, FULLDEF4 = 573,

    // Rings
    POISON = 580, SILENCE = 581, CONFUSE = 582, SLEEP = 583, STUN = 584, BLIND = 585, PETRIFY = 586, SPDDOWN = 591,

    // Wards and talismans
    STATUSEF1 = 600, STATUSEF2 = 601, STATUSMAG1 = 605, STATUSMAG2 = 606, STATUS1 = 621, STATUS2 = 622,
    STATUS3 = 623,

    // Pieces that cast at the start of a battle (A) or at low HP (C)
    ATKUPA = 630, ATKUPC = 631, MAGUPA = 632, MAGUPC = 633, DEFUPA = 634, DEFUPC = 635, MDEFUPA = 636,
    MDEFUPC = 637, SPDUPA = 638, SPDUPC = 639, REGENA = 640, REGENC = 641, SUPERATKA = 651, SUPERATKC = 652,
    SUPERMAGA = 653, SUPERMAGC = 654, SUPERSPDA = 655, SUPERSPDC = 656, SUPERALLA = 657, SUPERALLC = 658,

    // More passives
    EXP = 660, LUCK = 661,

    // Saves up to version 1.2 may hold HPMP3 under this id
    HPMP3BUG = 52117,
};
// clang-format on

} // namespace DB_Armors
