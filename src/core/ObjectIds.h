#pragma once

/// The kinds of object. The hundreds of an object's id say which it is.
namespace DB_Object {

enum Type : int {
    tWEAPON = 2,
    tARMOR = 3,
    tSPELL = 7,
    tHEAL = 11,
    tTHROW = 12,
    tCOMPONENT = 13,
    tINGREDIENT = 14,
    tKEY = 15,
    tPET = 16,
    tCARD = 17,

    // Rewards that are no objects. Each is an id and a kind at once, and a pair's level gives the amount.
    tGOLD = -1,
    tAP = -2,
    tMAP = -3,
    tCLASS = -4,
    tACC = -5,

    /// No object at all; loot lists skip it.
    tINVALID = -99,
};

/// The kind of an id. An id outside every kind gives its hundreds, so tCLASS, tACC and tINVALID all read as tGOLD.
constexpr int getType(int id) {
    if (id == tGOLD || id == tAP || id == tMAP)
        return id;
    const int hundreds = id >= 0 ? id / 100 : (id + 1) / 100 - 1;
    if (hundreds >= 2 && hundreds <= 4)
        return tWEAPON;
    if (hundreds == 5 || hundreds == 6)
        return tARMOR;
    if (hundreds >= 7 && hundreds <= 10)
        return tSPELL;
    if (hundreds >= 20 && hundreds <= 29)
        return tCARD;
    return hundreds;
}

/// Whether an id is a weapon's or an armour piece's. These have levels where all else has quantities.
constexpr bool isEquipment(int id) {
    return getType(id) == tWEAPON || getType(id) == tARMOR;
}

} // namespace DB_Object
