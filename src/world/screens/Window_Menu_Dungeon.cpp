/*
 * Builds a window with a button for each known field skill and a USE button that stays hidden
 * until a skill is picked. A click in the list hands its index to choose(), which stores it; use()
 * then casts that entry of mySkills on the dungeon's hero.
 */
#include "world/screens/Window_Menu_Dungeon.h"

#include "core/Game_System.h"
#include "runtime/display/Picture.h"
#include "ui/Window_Object_Button.h"
#include "units/Game_Hero.h"
#include "world/screens/Scene_Dungeon.h"

namespace {
constexpr double XOFF = 96;
constexpr double YOFF = 80;
constexpr Point SKILLS = {XOFF + 48, YOFF + 16};
constexpr int COLUMNS = 2;
constexpr Point USE_BUTTON = {448, 352};
} // namespace

Window_Menu_Dungeon::Window_Menu_Dungeon(Scene_Dungeon& dungeon) : Window_Dungeon(dungeon, "Use Skill") {
    add<Picture>("fMenuObject", XOFF, YOFF);

    wSkills = add<Window_Selection>(COLUMNS, SKILLS.x, SKILLS.y);
    for (const auto& [caster, spell] : mySkills) {
        const std::string label = spell.getName() + " MP: " + std::to_string(spell.getMPCost());
        const auto button = make<Window_Object_Button>(label, spell.getObjIcon());
        button->setDescription("[" + caster->getUnitName() + "]");
        // The position is the number of buttons so far, so button n stands for mySkills[n], and a
        // clicked index needs no translation.
        wSkills->createButton(*button, wSkills->numButtons(), Window_Selection::NO_KEY, !caster->isDead());
    }
    wSkills->focus(true);
    listen(*wSkills, Game_Event::SELECTION_CLICKED, [this](const Game_Event& e) { choose(e.value()); });

    bUse = add<Window_Button>("USE", USE_BUTTON.x, USE_BUTTON.y);
    bUse->visible = false;
    listen(*bUse, Pointer::Click, [this] { use(); });
}

void Window_Menu_Dungeon::choose(int index) {
    myChoice = index;
    wSkills->select(index);
    bUse->visible = true;
}

void Window_Menu_Dungeon::use() {
    // A cast that fails returns before the sound and close().
    if (!mySkills.at(myChoice).cast(myDungeon.getHero())) {
        refuse("Not enough MP!");
        return;
    }
    Game_System::playSound("Sound_Heal");
    close();
}
