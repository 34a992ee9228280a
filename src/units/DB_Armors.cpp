/*
 * Builds an armour piece or accessory from a constant table in which a row holds the numbers of
 * one piece. getArmor finds the row by id, makes a new record, and fills in what the series have
 * in common: name, type, level, upgrade cost, successor and price. It then hands the record and
 * the row to the builder function that the row points to, and this adds what differs from series
 * to series. Rows link to one another through .next, so a piece can be followed up its series. The
 * table is constant, so calls share no changing state.
 */
#include "units/DB_Armors.h"

#include "core/Id_List.h"
#include "core/ObjectIds.h"
#include "units/Armor_Builders.h"

#include <string>

namespace DB_Armors {
namespace {

namespace Element = DB_Element;
namespace Status = DB_StatusEffects;
using DB_Items::COMPONENT4, DB_Items::COMPONENT5, DB_Items::COMPONENT6;

/// A piece that is never upgraded: whatever level it has is its top.
constexpr int ANY_LEVEL = 0;

// clang-format off
constexpr ArmorRow armors[] = {
    // Stat pieces
    {.id = HP1, .name = "Plate I", .build = cHP, .top = 11, .bonus = {50, 10}, .price = 1000, .scrap = {1, 1},
     .next = HP2, .gem = COMPONENT4},
    {.id = HP2, .name = "Plate II", .build = cHP, .top = 11, .bonus = {150, 15}, .price = 2000, .scrap = {10, 1.5},
     .next = HP3, .gem = COMPONENT5},
    {.id = HP3, .name = "Plate III", .build = cHP, .top = 11, .bonus = {300, 20}, .price = 4000, .scrap = {30, 2},
     .next = HP4, .gem = COMPONENT6},
    {.id = HP4, .name = "Plate IV", .build = cHP, .top = 21, .bonus = {500, 25}, .price = 6000, .scrap = {60, 2.5}},
    {.id = MP1, .name = "Trinket I", .build = cMP, .top = 11, .bonus = {10, 1}, .price = 1000, .scrap = {1, 1},
     .next = MP2, .gem = COMPONENT4},
    {.id = MP2, .name = "Trinket II", .build = cMP, .top = 11, .bonus = {20, 1}, .price = 2000, .scrap = {10, 1.5},
     .next = MP3, .gem = COMPONENT5},
    {.id = MP3, .name = "Trinket III", .build = cMP, .top = 11, .bonus = {30, 2}, .price = 4000, .scrap = {30, 2},
     .next = MP4, .gem = COMPONENT6},
    {.id = MP4, .name = "Trinket IV", .build = cMP, .top = 21, .bonus = {50, 2}, .price = 6000, .scrap = {60, 2.5}},
    {.id = ATK1, .name = "Gauntlets I", .build = cATK, .top = 11, .bonus = {20, 5}, .price = 1000, .scrap = {1, 1},
     .next = ATK2, .gem = COMPONENT4},
    {.id = ATK2, .name = "Gauntlets II", .build = cATK, .top = 11, .bonus = {70, 7}, .price = 3000, .scrap = {10, 1.5},
     .next = ATK3, .gem = COMPONENT5},
    {.id = ATK3, .name = "Gauntlets III", .build = cATK, .top = 11, .bonus = {140, 9}, .price = 5000, .scrap = {30, 2},
     .next = ATK4, .gem = COMPONENT6},
    {.id = ATK4, .name = "Gauntlets IV", .build = cATK, .top = 21, .bonus = {230, 11}, .price = 13500,
     .scrap = {60, 2.5}},
    {.id = MAG1, .name = "Amulet I", .build = cMAG, .top = 11, .bonus = {20, 5}, .price = 1000, .scrap = {1, 1},
     .next = MAG2, .gem = COMPONENT4},
    {.id = MAG2, .name = "Amulet II", .build = cMAG, .top = 11, .bonus = {70, 7}, .price = 3000, .scrap = {10, 1.5},
     .next = MAG3, .gem = COMPONENT5},
    {.id = MAG3, .name = "Amulet III", .build = cMAG, .top = 11, .bonus = {140, 9}, .price = 5000, .scrap = {30, 2},
     .next = MAG4, .gem = COMPONENT6},
    {.id = MAG4, .name = "Amulet IV", .build = cMAG, .top = 21, .bonus = {230, 11}, .price = 13500, .scrap = {60, 2.5}},
    {.id = SPD1, .name = "Boots I", .build = cSPD, .top = 11, .bonus = {20, 5}, .price = 1000, .scrap = {1, 1},
     .next = SPD2, .gem = COMPONENT4},
    {.id = SPD2, .name = "Boots II", .build = cSPD, .top = 11, .bonus = {70, 7}, .price = 3000, .scrap = {10, 1.5},
     .next = SPD3, .gem = COMPONENT5},
    {.id = SPD3, .name = "Boots III", .build = cSPD, .top = 11, .bonus = {140, 9}, .price = 5000, .scrap = {30, 2},
     .next = SPD4, .gem = COMPONENT6},
    {.id = SPD4, .name = "Boots IV", .build = cSPD, .top = 21, .bonus = {230, 11}, .price = 13500, .scrap = {60, 2.5}},
    {.id = HPMP1, .name = "Goggles I", .build = cHPMP, .top = 11, .bonus = {150, 15}, .mp = {20, 1}, .price = 8000,
     .scrap = {30, 3}, .next = HPMP2, .gem = COMPONENT5},
    {.id = HPMP2, .name = "Goggles II", .build = cHPMP, .top = 11, .bonus = {300, 20}, .mp = {30, 2}, .price = 12000,
     .scrap = {60, 6}, .next = HPMP3, .gem = COMPONENT6},
    {.id = HPMP3, .name = "Goggles III", .build = cHPMP, .top = 21, .bonus = {500, 25}, .mp = {50, 2}, .price = 15000,
     .scrap = {120, 12}},
    {.id = STAT1, .name = "Circlet I", .build = cSTATS, .top = 11, .bonus = {35, 5}, .price = 8000, .scrap = {30, 3},
     .next = STAT2, .gem = COMPONENT5},
    {.id = STAT2, .name = "Circlet II", .build = cSTATS, .top = 21, .bonus = {90, 7}, .price = 12000, .scrap = {60, 6},
     .next = STAT3, .gem = COMPONENT6},
    {.id = STAT3, .name = "Circlet III", .build = cSTATS, .top = 21, .bonus = {230, 11}, .price = 15000,
     .scrap = {120, 12}},

    // Passives
    {.id = EVA, .name = "Mirror", .build = cMIRROR, .top = ANY_LEVEL, .statuses = {Status::EVADE}, .price = 10000,
     .icon = "iconMirror"},
    {.id = CRIT, .name = "Monocle", .build = cMONOCLE, .top = ANY_LEVEL, .statuses = {Status::CRIT}, .price = 10000,
     .icon = "iconMonacle"},
    {.id = FIRST, .name = "Booster", .build = cPASSIVE, .top = ANY_LEVEL, .statuses = {Status::FIRST}, .price = 10000,
     .icon = "iconBooster", .help = "Enables the user to perform a First Strike."},
    {.id = EXP, .name = "SP Ring", .build = cPASSIVE, .top = ANY_LEVEL, .statuses = {Status::EXP}, .price = 10000,
     .icon = "iconRing2", .help = "Increases SP gained from killing monsters."},
    {.id = LUCK, .name = "Dice", .build = cPASSIVE, .top = ANY_LEVEL, .statuses = {Status::LUCK}, .price = 10000,
     .icon = "iconDice", .help = "Improves Monster drop, steal rate and flee rate."},

    // Charms and gems
    {.id = FIRE1, .name = "Fire Charm", .build = cCHARM, .top = 6, .bonus = {20, 2}, .element = Element::FIRE,
     .price = 800, .scrap = {5, 1}},
    {.id = WATER1, .name = "Water Charm", .build = cCHARM, .top = 6, .bonus = {20, 2}, .element = Element::WATER,
     .price = 800, .scrap = {5, 1}},
    {.id = EARTH1, .name = "Earth Charm", .build = cCHARM, .top = 6, .bonus = {20, 2}, .element = Element::EARTH,
     .price = 800, .scrap = {5, 1}},
    {.id = WIND1, .name = "Wind Charm", .build = cCHARM, .top = 6, .bonus = {20, 2}, .element = Element::WIND,
     .price = 800, .scrap = {5, 1}},
    {.id = FIREIM, .name = "Fire Gem", .build = cGEM, .top = ANY_LEVEL, .bonus = {100}, .element = Element::FIRE,
     .price = 15000},
    {.id = WATERIM, .name = "Water Gem", .build = cGEM, .top = ANY_LEVEL, .bonus = {100}, .element = Element::WATER,
     .price = 15000},
    {.id = EARTHIM, .name = "Earth Gem", .build = cGEM, .top = ANY_LEVEL, .bonus = {100}, .element = Element::EARTH,
     .price = 15000},
    {.id = WINDIM, .name = "Wind Gem", .build = cGEM, .top = ANY_LEVEL, .bonus = {100}, .element = Element::WIND,
     .price = 15000},

    // Shields, helms and full armour
    {.id = DEF1, .name = "Shield I", .build = cDEF, .top = 6, .bonus = {5, 1}, .price = 1000, .scrap = {1, 1},
     .next = DEF2, .gem = COMPONENT4},
    {.id = DEF2, .name = "Shield II", .build = cDEF, .top = 6, .bonus = {10, 1}, .price = 5000, .scrap = {10, 1.5},
     .next = DEF3, .gem = COMPONENT5},
    {.id = DEF3, .name = "Shield III", .build = cDEF, .top = 6, .bonus = {15, 1}, .price = 10000, .scrap = {30, 2},
     .next = DEF4, .gem = COMPONENT6},
    {.id = DEF4, .name = "Shield IV", .build = cDEF, .top = 11, .bonus = {20, 1}, .price = 20000, .scrap = {60, 2.5}},
    {.id = MDEF1, .name = "Helm I", .build = cMDEF, .top = 6, .bonus = {5, 1}, .price = 1000, .scrap = {1, 1},
     .next = MDEF2, .gem = COMPONENT4},
    {.id = MDEF2, .name = "Helm II", .build = cMDEF, .top = 6, .bonus = {10, 1}, .price = 5000, .scrap = {10, 1.5},
     .next = MDEF3, .gem = COMPONENT5},
    {.id = MDEF3, .name = "Helm III", .build = cMDEF, .top = 6, .bonus = {15, 1}, .price = 10000, .scrap = {30, 2},
     .next = MDEF4, .gem = COMPONENT6},
    {.id = MDEF4, .name = "Helm IV", .build = cMDEF, .top = 11, .bonus = {20, 1}, .price = 20000, .scrap = {60, 2.5}},
    {.id = FULLDEF1, .name = "Full Armor I", .build = cFULLDEF, .top = 6, .bonus = {10, 1}, .price = 1000,
     .scrap = {50, 10}, .next = FULLDEF2, .gem = COMPONENT5},
    {.id = FULLDEF2, .name = "Full Armor II", .build = cFULLDEF, .top = 6, .bonus = {15, 1}, .price = 5000,
     .scrap = {75, 10}, .next = FULLDEF3, .gem = COMPONENT5},
    {.id = FULLDEF3, .name = "Full Armor III", .build = cFULLDEF, .top = 6, .bonus = {20, 1}, .price = 10000,
     .scrap = {100, 10}, .next = FULLDEF4, .gem = COMPONENT6},
    {.id = FULLDEF4, .name = "Full Armor IV", .build = cFULLDEF, .top = 11, .bonus = {25, 1}, .price = 20000,
     .scrap = {150, 10}},

    // Rings
    {.id = POISON, .name = "Poison Ring", .build = cSTATUS, .top = 6, .bonus = {25, 3}, .statuses = {Status::POISON},
     .price = 800, .scrap = {1, 1}},
    {.id = SILENCE, .name = "Silence Ring", .build = cSTATUS, .top = 6, .bonus = {25, 3},
     .statuses = {Status::SILENCE}, .price = 800, .scrap = {1, 1}},
    {.id = CONFUSE, .name = "Confuse Ring", .build = cSTATUS, .top = 6, .bonus = {25, 3},
     .statuses = {Status::CONFUSE}, .price = 800, .scrap = {1, 1}},
    {.id = SLEEP, .name = "Sleep Ring", .build = cSTATUS, .top = 6, .bonus = {25, 3}, .statuses = {Status::SLEEP},
     .price = 800, .scrap = {1, 1}},
    {.id = STUN, .name = "Stun Ring", .build = cSTATUS, .top = 6, .bonus = {25, 3}, .statuses = {Status::STUN},
     .price = 800, .scrap = {1, 1}},
    {.id = BLIND, .name = "Blind Ring", .build = cSTATUS, .top = 6, .bonus = {25, 3}, .statuses = {Status::BLIND},
     .price = 800, .scrap = {1, 1}},
    {.id = PETRIFY, .name = "Stone Ring", .build = cSTATUS, .top = 6, .bonus = {25, 3}, .statuses = {Status::PETRIFY},
     .price = 800, .scrap = {1, 1}},
    {.id = SPDDOWN, .name = "Slow Ring", .build = cSTATUS, .top = 6, .bonus = {25, 3}, .statuses = {Status::SPDDOWN},
     .price = 800, .scrap = {1, 1}},

    // Wards, which nothing hands out
    {.id = STATUSEF1, .name = "Status Ward I", .build = cSTATUSEF, .top = 6, .bonus = {20, 1}, .price = 10000,
     .scrap = {10, 5}},
    {.id = STATUSEF2, .name = "Status Ward I", .build = cSTATUSEF, .top = 6, .bonus = {25, 2}, .price = 25000,
     .scrap = {35, 8}},
    {.id = STATUSMAG1, .name = "STATUSMAG", .build = cSTATUSMAG, .top = 6, .bonus = {20, 1}, .price = 10000,
     .scrap = {10, 5}},
    {.id = STATUSMAG2, .name = "STATUSMAG", .build = cSTATUSMAG, .top = 6, .bonus = {25, 2}, .price = 25000,
     .scrap = {35, 8}},

    // Talismans
    {.id = STATUS1, .name = "Talisman I", .build = cSTATUSALL, .top = 6, .bonus = {20, 1}, .price = 50000,
     .scrap = {60, 10}, .next = STATUS2, .gem = COMPONENT5},
    {.id = STATUS2, .name = "Talisman II", .build = cSTATUSALL, .top = 6, .bonus = {25, 2}, .price = 80000,
     .scrap = {110, 14}, .next = STATUS3, .gem = COMPONENT6},
    {.id = STATUS3, .name = "Talisman III", .build = cSTATUSALL, .top = 6, .bonus = {35, 3}, .price = 150000,
     .scrap = {180, 18}},

    // Pieces that cast at the start of a battle, or at low HP
    {.id = ATKUPA, .name = "Start ATK", .build = cAUTO, .top = 5, .statuses = {Status::ATKUP}, .price = 20000,
     .scrap = {10, 3}},
    {.id = ATKUPC, .name = "Last ATK", .build = cCRIT, .top = 5, .statuses = {Status::ATKUP}, .price = 20000,
     .scrap = {10, 3}},
    {.id = MAGUPA, .name = "Start MAG", .build = cAUTO, .top = 5, .statuses = {Status::MAGUP}, .price = 20000,
     .scrap = {10, 3}},
    {.id = MAGUPC, .name = "Last MAG", .build = cCRIT, .top = 5, .statuses = {Status::MAGUP}, .price = 20000,
     .scrap = {10, 3}},
    {.id = DEFUPA, .name = "Start DEF", .build = cAUTO, .top = 5, .statuses = {Status::DEFUP}, .price = 20000,
     .scrap = {10, 3}},
    {.id = DEFUPC, .name = "Last DEF", .build = cCRIT, .top = 5, .statuses = {Status::DEFUP}, .price = 20000,
     .scrap = {10, 3}},
    {.id = MDEFUPA, .name = "Start MDEF", .build = cAUTO, .top = 5, .statuses = {Status::MDEFUP}, .price = 20000,
     .scrap = {10, 3}},
    {.id = MDEFUPC, .name = "Last MDEF", .build = cCRIT, .top = 5, .statuses = {Status::MDEFUP}, .price = 20000,
     .scrap = {10, 3}},
    {.id = SPDUPA, .name = "Start SPD", .build = cAUTO, .top = 5, .statuses = {Status::SPDUP}, .price = 20000,
     .scrap = {10, 3}},
    {.id = SPDUPC, .name = "Last SPD", .build = cCRIT, .top = 5, .statuses = {Status::SPDUP}, .price = 20000,
     .scrap = {10, 3}},
    {.id = REGENA, .name = "Start Regen", .build = cAUTO, .top = 5, .statuses = {Status::REGEN}, .price = 20000,
     .scrap = {10, 3}},
    {.id = REGENC, .name = "Last Regen", .build = cCRIT, .top = 5, .statuses = {Status::REGEN}, .price = 20000,
     .scrap = {10, 3}},
    {.id = SUPERATKA, .name = "Start Strength", .build = cAUTO, .top = 5, .statuses = {Status::ATKUP, Status::DEFUP},
     .price = 20000, .scrap = {100, 20}},
    {.id = SUPERATKC, .name = "Last Strength", .build = cCRIT, .top = 5, .statuses = {Status::ATKUP, Status::DEFUP},
     .price = 20000, .scrap = {100, 20}},
    {.id = SUPERMAGA, .name = "Start Wisdom", .build = cAUTO, .top = 5, .statuses = {Status::MAGUP, Status::MDEFUP},
     .price = 20000, .scrap = {100, 20}},
    {.id = SUPERMAGC, .name = "Last Wisdom", .build = cCRIT, .top = 5, .statuses = {Status::MAGUP, Status::MDEFUP},
     .price = 20000, .scrap = {100, 20}},
    {.id = SUPERSPDA, .name = "Start Agility", .build = cAUTO, .top = 5, .statuses = {Status::SPDUP, Status::REGEN},
     .price = 20000, .scrap = {100, 20}},
    {.id = SUPERSPDC, .name = "Last Agility", .build = cCRIT, .top = 5, .statuses = {Status::SPDUP, Status::REGEN},
     .price = 20000, .scrap = {100, 20}},
    {.id = SUPERALLA, .name = "Start All", .build = cAUTO, .top = 5,
     .statuses = {Status::ATKUP, Status::MAGUP, Status::DEFUP, Status::MDEFUP, Status::SPDUP, Status::REGEN},
     .price = 150000, .scrap = {200, 100}, .help = "I'm ready!"},
    {.id = SUPERALLC, .name = "Last All", .build = cCRIT, .top = 5,
     .statuses = {Status::ATKUP, Status::MAGUP, Status::DEFUP, Status::MDEFUP, Status::SPDUP, Status::REGEN},
     .price = 150000, .scrap = {200, 100}, .help = "I will endure!"},
};
// clang-format on

} // namespace

// Searches the same table as getArmor, so true means that getArmor will find a row and build a
// real piece, and false that it would hand back an empty record. Only the id counts; there is no
// level at which an existing piece stops existing. An id constant without a row in the table gives
// false.
bool exists(int id) {
    return findRow(armors, id) != nullptr;
}

// Works in a fixed order: look up the row, set the shared values, run the builder, and last let
// the row's own help line win. The level goes to setLevel as the caller gave it, with no check
// here. Each call builds a separate record from the row, so changing the result leaves the table
// and later results as they were.
Game_Equipment getArmor(int id, int level) {
    // The row is used through a pointer into the constant table and is not copied. The table lives
    // as long as the program, and so do the texts and status lists its rows refer to, so the
    // builder can read all of them through the reference it is given.
    const ArmorRow* row = findRow(armors, id);
    // Without a row there is no name, top level or builder to work with, so this must come before
    // the first use of row. The record returned here has not been given the armour type. A caller
    // that has to tell it from a real piece can ask exists first.
    if (!row)
        return Game_Equipment();
    // The table keeps its names as string views, which do not turn into a std::string by
    // themselves, hence the explicit conversion. The name is the one in the row, such as "Boots
    // II", and the level is not worked into it here.
    Game_Equipment piece{std::string(row->name)};
    piece.setType(DB_Object::tARMOR);
    piece.setLevel(level, row->top == ANY_LEVEL ? level : row->top);
    // Hands over the two parts of the Scrap Metal cost and the gem for evolving. Gauntlets II
    // passes 10, 1.5 and COMPONENT5, the Aquamarine. The step can be a fraction, so it must not be
    // narrowed to an int on the way. Rows that leave out .scrap pass the defaults of Growth. In
    // the table .gem is given exactly where .next is, so the default COMPONENT1 goes along with
    // pieces that have nothing to evolve into.
    piece.setUpgrade(row->scrap.base, row->scrap.inc, row->gem);
    piece.setNext(row->next);
    // The price is taken from the row without regard to the level: a Plate IV is given 6000 here
    // whether it was asked for at level 1 or at level 21.
    piece.setPrice(row->price);
    // The builder needs a piece that is already at its level, so this call must stay below
    // setLevel. It gets the whole row because the bonus, the MP bonus, the element, the statuses
    // and the icon have not been applied above; turning them into properties of the piece is its
    // task. Each row must name a builder, since the default is null and is not checked before the
    // call.
    row->build(piece, *row);
    if (!row->help.empty())
        piece.setDescription(std::string(row->help));
    return piece;
}

} // namespace DB_Armors
