/*
 * Builds a town's whole stock from constant id lists on each call. getShop fills the shelves a
 * town trades in, through the helper shelf, and leaves the others empty, which Game_Shop::byKind
 * skips. The lists are spelled out per town, not inherited from the one before, so an item sold in
 * several towns has to be added to each.
 */
#include "town/DB_Shop.h"

#include "units/ArmorIds.h"
#include "units/ItemIds.h"
#include "units/WeaponIds.h"
#include "world/MapIds.h"

namespace {

using enum DB_Armors::Id;
using enum DB_Items::Id;
using enum DB_Weapons::Id;

// Game_Shop::byKind files a shelf under the type of its first entry, so the ids in one call should
// share a type.
Game_Shop::Shelf shelf(std::initializer_list<int> ids) {
    Game_Shop::Shelf wares;
    for (const int id : ids)
        wares.push_back({id, 1});
    return wares;
}

// Shared by the castle and the snow town, so a change here reaches both.
Game_Shop::Shelf mercenaryUpgrades() {
    return shelf({RTS_UP_FARM01, RTS_UP_WAR01, RTS_UP_ARCHER01, RTS_UP_ICE01, RTS_UP_GUARD01, RTS_UP_HEAL01,
                  RTS_UP_LIGHTNING01});
}

} // namespace

Game_Shop DB_Shop::getShop(int town) {
    switch (town) {
    // Designated initialisers must follow the order in which Game_Shop declares its shelves,
    // though any may be left out.
    case DB_Map::SMALLTOWN:
        return {
            .arrHeal = shelf({HPOT1, REMEDY, REVIVE1}),
            .arrWeapon = shelf({SWD_ATK1, DGR_ITEMPLUS1}),
            .arrArmor = shelf({HP1, ATK1, MAG1}),
        };
    case DB_Map::DESERTTOWN:
        return {
            .arrHeal = shelf({HPOT1, HPOT2, REMEDY, REVIVE1}),
            .arrWeapon = shelf({SWD_ATK1, SWD_MAG1, DGR_ITEMPLUS1, DGR_NERFPLUS1, GUN_HEALPLUS1}),
            .arrArmor = shelf({HP1, ATK1, MAG1, SPD1}),
        };
    case DB_Map::PORTTOWN:
        return {
            .arrHeal = shelf({HPOT1, HPOT2, REMEDY, REVIVE1}),
            .arrComponent = shelf({UPGRADE1}),
            .arrWeapon = shelf({SWD_ATK1, SWD_MAG1, DGR_ITEMPLUS1, DGR_NERFPLUS1, GUN_HEALPLUS1, GUN_ATK1,
                                SCY_BUFFPLUS1, SCY_NERFMINUS1}),
            .arrArmor = shelf({HP1, ATK1, MAG1, SPD1, DEF1, MDEF1}),
        };
    // The first case to fill arrKey. SCY_BUFFPLUS1, sold in the port, is not on this weapon shelf.
    case DB_Map::CASTLE:
        return {
            .arrHeal = shelf({HPOT1, HPOT2, HPOT3, REMEDY, REVIVE1}),
            .arrComponent = shelf({UPGRADE1, COMPONENT1, COMPONENT4}),
            .arrKey = mercenaryUpgrades(),
            .arrWeapon = shelf({SWD_ATK1, SWD_MAG1, SWD_GUARDPLUS1, DGR_ITEMPLUS1, DGR_NERFPLUS1, DGR_MAG1,
                                GUN_HEALPLUS1, GUN_ATK1, GUN_SPD1, SCY_NERFMINUS1, SCY_MAG1}),
            .arrArmor = shelf({HP1, ATK1, MAG1, SPD1, DEF1, MDEF1}),
        };
    case DB_Map::SNOWTOWN:
        return {
            .arrHeal = shelf({HPOT1, HPOT2, HPOT3, REMEDY, REVIVE1}),
            .arrComponent = shelf({UPGRADE1, COMPONENT1, COMPONENT4}),
            .arrKey = mercenaryUpgrades(),
            .arrWeapon = shelf({SWD_ATK1, SWD_MAG1, SWD_GUARDPLUS1, SWD_LOWHP1, DGR_ITEMPLUS1, DGR_NERFPLUS1, DGR_MAG1,
                                DGR_ATK1, DGR_BAL1, GUN_HEALPLUS1, GUN_ATK1, GUN_SPD1, GUN_BAL1, GUN_RANDOMBUFF1,
                                SCY_NERFMINUS1, SCY_MAG1, SCY_RANDOMNERF1}),
            .arrArmor = shelf({HP1, ATK1, MAG1, SPD1, DEF1, MDEF1}),
        };
    default: return {};
    }
}
