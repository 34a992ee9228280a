/*
 * Connects the list of items with the target panels. Choosing a healing item offers the targets of
 * its scope, and any other choice withdraws the offer. A picked target leads to use(), which
 * applies the item, takes it from the bag and ends with nothing chosen.
 */
#include "menus/Window_Menu_Inventory.h"

#include "core/Game_Hero_Data.h"
#include "core/Game_System.h"
#include "menus/Scene_Menu.h"
#include "menus/Window_Targets.h"
#include "ui/Window_Object_Frame_Inventory.h"
#include "units/DB_Items.h"
#include "units/Game_Hero.h"

namespace {
constexpr Point LIST = {96, 80};
}

Window_Menu_Inventory::Window_Menu_Inventory(Scene_Menu& menu)
    : Window_Framed("Inventory", &menu), mySMM(menu), wObjects(add<Window_Object_Frame_Inventory>(helpText())),
      wTargets(add<Window_Targets>()) {
    wObjects->moveTo(LIST);
    listen(*wObjects, Game_Event::SELECTION_CLICKED, [this] { runObject(); });
    listen(*wTargets, Game_Event::SELECTION_CLICKED, [this](const Game_Event& e) { use(e.value()); });
    focus(true);
}

void Window_Menu_Inventory::runObject() {
    const auto chosen = wObjects->getObject();
    if (chosen && wObjects->getCategory() == DB_Object::tHEAL)
        wTargets->offer(DB_Items::getItem(chosen->id).getScope());
    else
        wTargets->clear();
}

void Window_Menu_Inventory::use(int target) {
    Game_System::playSound(target == Window_Targets::EVERYONE ? "Sound_Click" : "Sound_Heal");
    const int id = wObjects->getObject().value().id;
    const Game_Item item = DB_Items::getItem(id);
    for (Game_Hero* hero : Window_Targets::heroesOf(target)) {
        // An item has no caster, so each hero stands in as their own.
        hero->runSpellDamage(*hero, item);
        hero->addStatItemData(item);
    }
    // The count of -1 takes one item away, once for each use and not for each hero.
    party().addInventory({id, -1});

    wTargets->clear();
    mySMM.refreshChar();
    // The item may have been the last of its kind, so the focus is given up before the list is
    // redrawn.
    wObjects->loseObjectFocus();
    wObjects->refreshCategory();
}
