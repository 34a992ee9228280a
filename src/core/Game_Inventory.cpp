/*
 * Names a pair by looking its object up afresh at each call.
 */
#include "core/Game_Inventory.h"

#include "core/DB_Object.h"

std::string Game_Inventory::invName() const {
    return DB_Object::getObject(id, level).getName();
}
