/*
 * Builds a disabled button for something just gained and leaves the rising to its base class.
 */
#include "ui/Game_Object_Float.h"

#include "core/DB_Object.h"
#include "ui/Window_Object_Button.h"
#include "units/DB_Items.h"

Game_Object_Float::Game_Object_Float(Game_Inventory item, double posX, double posY, bool map) {
    const Game_Object object = map ? DB_Object::getMap("Map") : DB_Object::getObject(item.id, item.level);
    const auto button = add<Window_Object_Button>(object);
    button->centreOn(posX, posY);
    button->turnDisabled();
    // For items the pair's level is a count, for weapons and armour a real level; other types show
    // neither.
    if (DB_Items::isItemType(object.getType()))
        button->setQuantity(item.level);
    else if (object.getType() == DB_Object::tWEAPON || object.getType() == DB_Object::tARMOR)
        button->setLevel(item.level);
}
