/*
 * Sends each request to the table that owns the kind of id, as told by getType, and makes the
 * records of rewards that have no table. Kinds without a case of their own fall to DB_Items. The
 * switches in exists and getObject have to name the same kinds, since the first guards the second.
 */
#include "core/DB_Object.h"

#include "minigames/cards/DB_Card.h"
#include "minigames/pet/DB_Pet.h"
#include "units/DB_Armors.h"
#include "units/DB_Items.h"
#include "units/DB_Spells.h"
#include "units/DB_Weapons.h"

#include <utility>

namespace DB_Object {
namespace {

Game_Object reward(std::string name, std::string_view icon, int type) {
    Game_Object object(std::move(name));
    object.setObjIcon(icon);
    object.setType(type);
    return object;
}

} // namespace

bool exists(int id) {
    switch (getType(id)) {
    case tWEAPON: return DB_Weapons::exists(id);
    case tARMOR: return DB_Armors::exists(id);
    case tSPELL: return DB_Spells::exists(id);
    case tPET: return DB_Pet::exists(id);
    case tCARD: return DB_Card::isCard(id);
    default: return DB_Items::exists(id);
    }
}

Game_Object getObject(int id, int level) {
    // Pseudo-ids are answered before exists is asked, as it would turn them away. For them level
    // carries the amount: tGOLD with 250 gives "250 Gold".
    switch (id) {
    case tGOLD: return getGold(level);
    case tAP: return getAP(level);
    case tCLASS: return getCLASS(level);
    case tACC: return getACC();
    default: break;
    }
    // Thanks to this check the tables below are asked only for ids they have, which the
    // dereference of the spell relies on.
    if (!exists(id))
        return Game_Object();
    switch (getType(id)) {
    case tWEAPON: return DB_Weapons::getWeapon(id, level);
    case tARMOR: return DB_Armors::getArmor(id, level);
    case tSPELL: return *DB_Spells::getSpell(id);
    case tPET: return DB_Pet::getItem(id);
    case tCARD: return DB_Card::getCard(id);
    default: return DB_Items::getItem(id);
    }
}

Game_Object getGold(int amount) {
    return reward(std::to_string(amount) + " Gold", "iconGold", tGOLD);
}

Game_Object getAP(int amount) {
    return reward(std::to_string(amount) + " SP", "iconAP", tAP);
}

// Unlike the other rewards, this one is given neither an icon nor a type.
Game_Object getMap(std::string text) {
    return Game_Object(std::move(text));
}

Game_Object getCLASS(int level) {
    return reward("Class Level " + std::to_string(level), "iconPlaceholder", tCLASS);
}

Game_Object getACC() {
    return reward("Accessory Slot", "iconArmory", tACC);
}

// Whatever is not a weapon goes to the armour table, an empty slot included.
Game_Equipment getEquip(Game_Inventory piece) {
    return getType(piece.id) == tWEAPON ? getWeapon(piece) : getArmor(piece);
}

Game_Equipment getWeapon(Game_Inventory piece) {
    return DB_Weapons::getWeapon(piece.id, piece.level);
}

Game_Equipment getArmor(Game_Inventory piece) {
    return DB_Armors::getArmor(piece.id, piece.level);
}

} // namespace DB_Object
