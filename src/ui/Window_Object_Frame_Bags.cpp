/*
 * Turns the party's bags into tabs whose values name the kind of object in each. Reading and
 * sorting both go to the party, so a tab shows what the bags hold when it is opened.
 */
#include "ui/Window_Object_Frame_Bags.h"

#include "core/Game_Hero_Data.h"
#include "core/Game_System.h"

Window_Object_Frame_Bags::Window_Object_Frame_Bags(Window_Text& helpText, Type type, const Game_Hero* owner,
                                                   bool enableKeys, bool withKeepsakes)
    : Window_Object_Frame_Tabs(helpText, type, owner, enableKeys) {
    addTab({"HEAL", DB_Object::tHEAL});
    addTab({"BOMB", DB_Object::tTHROW});
    addTab({"COMP", DB_Object::tCOMPONENT});
    addTab({"ING", DB_Object::tINGREDIENT});
    if (withKeepsakes) {
        addTab({"MISC", DB_Object::tKEY});
        addTab({"PET", DB_Object::tPET});
    }
    addTab({"EQUIP", DB_Object::tWEAPON});
    showCategory(DB_Object::tHEAL);
}

Window_Object_Frame::List Window_Object_Frame_Bags::listOf(int category) const {
    const Party_Bags& bags = party();
    return category == DB_Object::tWEAPON ? bags.getInvEquip() : bags.getInv(category);
}

void Window_Object_Frame_Bags::sortBy(int mode) {
    party().sortInventory(getCategory(), mode);
    // Weapons and armor share one tab but are sorted separately, so without the second call the
    // armor would keep its old order.
    if (getCategory() == DB_Object::tWEAPON)
        party().sortInventory(DB_Object::tARMOR, mode);
}
