/*
 * Shows the healing items under one tab and turns clicks on the other two into events for the
 * owner.
 */
#include "ui/Window_Object_Frame_Item.h"

#include "core/Game_Hero_Data.h"
#include "core/Game_System.h"

Window_Object_Frame_Item::Window_Object_Frame_Item(Window_Text& helpText, Type type, const Game_Hero* owner,
                                                   bool enableKeys)
    : Window_Object_Frame_Tabs(helpText, type, owner, enableKeys) {
    addTab({"HEAL", DB_Object::tHEAL});
    addTab({"BESTIARY", BESTIARY});
    addTab({"OPTION", OPTION});
    showCategory(DB_Object::tHEAL);
}

Window_Object_Frame::List Window_Object_Frame_Item::listOf(int /*category*/) const {
    return party().getInvHeal();
}

// BESTIARY sends 101 and OPTION 100, while the list, its focus and the lit tab stay as they are.
// HEAL starts its list afresh without an event.
void Window_Object_Frame_Item::runCat(int category) {
    if (category == DB_Object::tHEAL)
        showCategory(category);
    else
        dispatch(Game_Event(Game_Event::SELECTION_CLICKED, category));
}
