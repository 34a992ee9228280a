/*
 * Turns an ArmorRow into the properties of a Game_Equipment, with one builder for each kind of
 * piece. A builder uses dress() for icon, description and family, then sets stats, guards or
 * statuses from the row. The row supplies the numbers, while most icons, wording and family lists
 * live here. cMIRROR() and cMONOCLE() build on cPASSIVE() and fill in the description it leaves
 * empty.
 */
#include "units/Armor_Builders.h"

#include "core/DB_Data.h"
#include "units/ArmorIds.h"

#include <string>

namespace DB_Armors {
namespace {

namespace Status = DB_StatusEffects;

void dress(Game_Equipment& piece, std::string_view icon, std::string help, std::initializer_list<int> family = {}) {
    piece.setObjIcon(icon);
    piece.setDescription(std::move(help));
    piece.addFamily(family);
}

std::string elementName(const ArmorRow& row) {
    return std::string(DB_Element::getName(row.element));
}

// The separator goes in front of each name but the first: one status gives its bare name, two give
// "A and B", three "A and B and C", and none an empty string.
std::string statusNames(const ArmorRow& row) {
    std::string names;
    for (const int status : row.statuses)
        names.append(names.empty() ? "" : " and ").append(Status::getName(status));
    return names;
}

// The cast drops the fraction rather than rounding: 12.9 becomes "12%".
std::string percent(double chance) {
    return std::to_string(static_cast<int>(chance)) + "%";
}

void guardAgainst(Game_Equipment& piece, Growth guard, std::initializer_list<int> nerfs) {
    for (const int nerf : nerfs)
        piece.addGuardStatus(nerf, guard.base, guard.inc);
}

} // namespace

void cHP(Game_Equipment& piece, const ArmorRow& row) {
    dress(piece, "iconPlate", "Gives additional HP.", {HP1, HP2, HP3, HP4});
    piece.setHP(row.bonus.base, row.bonus.inc);
}

void cMP(Game_Equipment& piece, const ArmorRow& row) {
    dress(piece, "iconTrinket", "Gives additional MP.", {MP1, MP2, MP3, MP4});
    piece.setMP(row.bonus.base, row.bonus.inc);
}

void cATK(Game_Equipment& piece, const ArmorRow& row) {
    dress(piece, "iconGloves", "Gives additional ATK.", {ATK1, ATK2, ATK3, ATK4, STAT1, STAT2, STAT3});
    piece.setAttack(row.bonus.base, row.bonus.inc);
}

void cMAG(Game_Equipment& piece, const ArmorRow& row) {
    dress(piece, "iconPendant01", "Gives additional MAG.", {MAG1, MAG2, MAG3, MAG4, STAT1, STAT2, STAT3});
    piece.setMagic(row.bonus.base, row.bonus.inc);
}

void cSPD(Game_Equipment& piece, const ArmorRow& row) {
    dress(piece, "iconFeet01", "Gives additional SPD.", {SPD1, SPD2, SPD3, SPD4, STAT1, STAT2, STAT3});
    piece.setSpeed(row.bonus.base, row.bonus.inc);
}

void cHPMP(Game_Equipment& piece, const ArmorRow& row) {
    dress(piece, "iconGoggles", "Gives additional HP and MP.",
          {HP1, HP2, HP3, HP4, MP1, MP2, MP3, MP4, HPMP1, HPMP2, HPMP3});
    piece.setHP(row.bonus.base, row.bonus.inc);
    // HP takes its growth from row.bonus and MP from row.mp, so a row for this builder has to fill
    // both.
    piece.setMP(row.mp.base, row.mp.inc);
}

void cSTATS(Game_Equipment& piece, const ArmorRow& row) {
    dress(piece, "iconCirclet", "Gives additional Stats.",
          {ATK1, ATK2, ATK3, ATK4, MAG1, MAG2, MAG3, MAG4, STAT1, SPD1, SPD2, SPD3, SPD4, STAT2, STAT3});
    piece.setAttack(row.bonus.base, row.bonus.inc);
    piece.setMagic(row.bonus.base, row.bonus.inc);
    piece.setSpeed(row.bonus.base, row.bonus.inc);
}

void cDEF(Game_Equipment& piece, const ArmorRow& row) {
    dress(piece, "iconShield", "Increase resistance against Physical Attacks.",
          {DEF1, DEF2, DEF3, DEF4, FULLDEF1, FULLDEF2, FULLDEF3, FULLDEF4});
    piece.addGuardPhysical(row.bonus.base, row.bonus.inc);
}

void cMDEF(Game_Equipment& piece, const ArmorRow& row) {
    // The elemental gems are in this family and the MDEF pieces are in that of cGEM(), so a change
    // to one list concerns the other.
    dress(piece, "iconHelm", "Increase resistance against Magic Attacks.",
          {FIREIM, WATERIM, EARTHIM, WINDIM, MDEF1, MDEF2, MDEF3, MDEF4, FULLDEF1, FULLDEF2, FULLDEF3, FULLDEF4});
    piece.addGuardAllElements(row.bonus.base, row.bonus.inc);
}

void cFULLDEF(Game_Equipment& piece, const ArmorRow& row) {
    dress(piece, "iconFull", "Protects against PHYSICAL and MAGICAL attacks.",
          {DEF1, DEF2, DEF3, DEF4, MDEF1, MDEF2, MDEF3, MDEF4, FULLDEF1, FULLDEF2, FULLDEF3, FULLDEF4});
    piece.addGuardPhysical(row.bonus.base, row.bonus.inc);
    piece.addGuardAllElements(row.bonus.base, row.bonus.inc);
}

void cCHARM(Game_Equipment& piece, const ArmorRow& row) {
    // Charms and gems list their elements in the same order, ten ids apart, so the offset finds
    // the partner: EARTH1 gives 542 - 540 + 550 = 552, EARTHIM. An id added out of step would pair
    // the wrong elements.
    const int gem = row.id - FIRE1 + FIREIM;
    dress(piece, "iconCharm", "Reduces incoming " + elementName(row) + " Damage.", {gem});
    piece.addGuardElement(row.element, row.bonus.base, row.bonus.inc);
}

void cGEM(Game_Equipment& piece, const ArmorRow& row) {
    // The way back from cCHARM(): WINDIM gives 553 - 550 + 540 = 543, WIND1.
    const int charm = row.id - FIREIM + FIRE1;
    dress(piece, "iconGem", "Reduces " + elementName(row) + " Damage to 0.", {charm, MDEF1, MDEF2, MDEF3, MDEF4});
    // Just the base is passed, so row.bonus.inc has no effect on a gem.
    piece.addGuardElement(row.element, row.bonus.base);
}

void cSTATUS(Game_Equipment& piece, const ArmorRow& row) {
    dress(piece, "iconRing", "Increases resistance against " + statusNames(row) + ".");
    guardAgainst(piece, row.bonus, row.statuses);
}

void cSTATUSEF(Game_Equipment& piece, const ArmorRow& row) {
    dress(piece, "iconTalisman", "Increase resistance against Status Effects.");
    // The statuses are fixed here and row.statuses is not read; cSTATUSMAG() does likewise with
    // its own five.
    guardAgainst(piece, row.bonus,
                 {Status::POISON, Status::SILENCE, Status::CONFUSE, Status::SLEEP, Status::STUN, Status::BLIND,
                  Status::PETRIFY});
}

void cSTATUSMAG(Game_Equipment& piece, const ArmorRow& row) {
    dress(piece, "iconTalisman", "Increase resistance against Magic Effects");
    guardAgainst(piece, row.bonus,
                 {Status::ATKDOWN, Status::MAGDOWN, Status::DEFDOWN, Status::MDEFDOWN, Status::SPDDOWN});
}

void cSTATUSALL(Game_Equipment& piece, const ArmorRow& row) {
    dress(piece, "iconTalisman", "Increase resistance against Status and Magic Effects.", {STATUS1, STATUS2, STATUS3});
    piece.addGuardAllStatus(row.bonus.base, row.bonus.inc);
}

void cPASSIVE(Game_Equipment& piece, const ArmorRow& row) {
    // The help text stays empty, and a caller that wants one must set it after this call, since
    // dress() would overwrite an earlier one.
    dress(piece, row.icon, {}, {row.id});
    for (const int status : row.statuses)
        piece.addAutoStatus(status, Status::PERMANENT);
}

void cMIRROR(Game_Equipment& piece, const ArmorRow& row) {
    cPASSIVE(piece, row);
    // The chance in the text is worked out from DB_Data, so it follows when those constants
    // change.
    piece.setDescription("Improves the chances of evading a Physical Attack to " +
                         percent(DB_Data::EVADE + DB_Data::EVADEBONUS) + ".");
}

void cMONOCLE(Game_Equipment& piece, const ArmorRow& row) {
    cPASSIVE(piece, row);
    piece.setDescription("Improves chances of landing a Critical Strike to " +
                         percent(DB_Data::CRIT + DB_Data::CRITBONUS) + ".");
}

void cAUTO(Game_Equipment& piece, const ArmorRow& row) {
    dress(piece, "iconStart", "Casts " + statusNames(row) + " at the start of the battle.", {row.id});
    // Unlike the statuses of cPASSIVE(), which are PERMANENT, these are added with
    // AR_AUTODURATION.
    for (const int status : row.statuses)
        piece.addAutoStatus(status, DB_Data::AR_AUTODURATION);
}

void cCRIT(Game_Equipment& piece, const ArmorRow& row) {
    dress(piece, "iconLast", "Casts " + statusNames(row) + " when HP is low.", {row.id});
    // The test compares values with the first status and needs a list of exactly two: a piece with
    // one status, or with three or more, gives them all AR_CRITDURATION.
    for (const int status : row.statuses) {
        // The second buff of a piece that has just two is the shorter one.
        const bool secondOfTwo = row.statuses.size() == 2 && status != *row.statuses.begin();
        piece.addCritStatus(status, secondOfTwo ? DB_Data::AR_AUTODURATION : DB_Data::AR_CRITDURATION);
    }
}

} // namespace DB_Armors
