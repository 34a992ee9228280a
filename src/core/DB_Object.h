#pragma once

#include "core/Game_Inventory.h"
#include "core/Game_Object.h"
#include "core/ObjectIds.h"

#include <string>

class Game_Equipment;

/// Finds the record of any id, in whichever table owns its kind.
namespace DB_Object {

/// Whether some table has a row for the id. The reward pseudo-ids have none.
bool exists(int id);

/// What a list shows of an id or pseudo-id; an empty record for an id that no table knows. For more than that, ask
/// the table itself.
Game_Object getObject(int id, int level = 1);

Game_Object getGold(int amount);
Game_Object getAP(int amount);
Game_Object getMap(std::string text);
Game_Object getCLASS(int level);
Game_Object getACC();

/// The weapon or armour piece of a pair. An empty slot gives a record without bonuses.
Game_Equipment getEquip(Game_Inventory piece);
Game_Equipment getWeapon(Game_Inventory piece);
Game_Equipment getArmor(Game_Inventory piece);

} // namespace DB_Object
