#include "ui/Window_Object_Button.h"

#include "core/Game_Object.h"
#include "core/ObjectIds.h"
#include "ui/Screens.h"

namespace {

/// The pet fills its picture to the edges, where other icons leave a margin for the button's rim.
Ref<Node> insetPet() {
    constexpr double MARGIN = 6;
    Ref<Node> pet = Screens::get().petIcon();
    pet->moveTo(MARGIN, MARGIN);
    pet->setScale(1 - 2 * MARGIN / Window_Button::HEIGHT);
    return pet;
}

} // namespace

Window_Object_Button::Window_Object_Button(const Game_Object& object, double posX, double posY)
    : Window_Button(object.getName(), posX, posY, LARGE2) {
    if (object.getType() == DB_Object::tPET)
        addIconMC(*insetPet());
    else
        addIcon(object.getObjIcon());
}
