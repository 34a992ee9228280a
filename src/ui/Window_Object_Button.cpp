#include "ui/Window_Object_Button.h"

#include "core/Game_Object.h"
#include "core/ObjectIds.h"
#include "ui/Screens.h"

Window_Object_Button::Window_Object_Button(const Game_Object& object, double posX, double posY)
    : Window_Button(object.getName(), posX, posY, LARGE2) {
    if (object.getType() == DB_Object::tPET)
        addIconMC(*Screens::get().petIcon());
    else
        addIcon(object.getObjIcon());
}
