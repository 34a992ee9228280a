#pragma once

#include "units/Game_Equipment.h"
#include "units/Growth.h"

#include <initializer_list>
#include <string_view>

/// One row of the armour table.
struct ArmorRow {
    /// Gives a piece, already at its level, what its series has in common: the icon, the help line, the family, and
    /// the use to which the row's bonus is put.
    using Builder = void(Game_Equipment& piece, const ArmorRow& row);

    int id = -1;
    std::string_view name;
    Builder* build = nullptr;
    int top = 1;
    Growth bonus;
    /// For the one series whose bonus is HP and that gives MP besides.
    Growth mp;
    int element = DB_Element::NONE;
    std::initializer_list<int> statuses;
    int price = 0;
    Growth scrap;
    int next = -1;
    int gem = DB_Items::COMPONENT1;
    std::string_view icon;
    std::string_view help;
};

/// The builders of the armour series.
namespace DB_Armors {

/// Plate, Trinket, Gauntlets, Amulet, Boots, Goggles and Circlet.
ArmorRow::Builder cHP, cMP, cATK, cMAG, cSPD, cHPMP, cSTATS;
/// Shield, Helm and Full Armor.
ArmorRow::Builder cDEF, cMDEF, cFULLDEF;
ArmorRow::Builder cCHARM, cGEM;
/// Guards against one nerf, the seven ailments, the five stat nerfs, and all twelve.
ArmorRow::Builder cSTATUS, cSTATUSEF, cSTATUSMAG, cSTATUSALL;
/// A passive for the whole battle. Two of them quote a chance in their help lines.
ArmorRow::Builder cPASSIVE, cMIRROR, cMONOCLE;
/// Buffs at the start of a battle, and at low HP.
ArmorRow::Builder cAUTO, cCRIT;

} // namespace DB_Armors
