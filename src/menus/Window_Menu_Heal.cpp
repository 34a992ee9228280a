/*
 * Lets a hero cast healing skills or change the order of skills, both from one list. rebuild()
 * makes a new list for the hero shown and calls runObject(), which puts beside it either the
 * targets of the chosen spell or a sheet with two arrows. A picked target leads to cast(), which
 * rebuilds everything afterwards, and an arrow leads to arrange(), which keeps the list and
 * follows the moved skill.
 */
#include "menus/Window_Menu_Heal.h"

#include "core/Game_System.h"
#include "menus/Scene_Menu.h"
#include "menus/Window_Targets.h"
#include "ui/Window_Hero_Arrows.h"
#include "ui/Window_Object_Frame_Heal.h"
#include "ui/Window_Stats.h"
#include "units/DB_Spells.h"
#include "units/Game_Hero.h"

namespace {

constexpr Point LIST = {96, 80};
constexpr Point SHEET = {576, 80};
// On the sheet.
constexpr Point ARRANGE_LABEL = {44, 104};
constexpr Point ARRANGE_ARROWS = {44, 128};

} // namespace

Window_Menu_Heal::Window_Menu_Heal(Scene_Menu& menu, int index)
    : Window_Framed("Skills", &menu), mySMM(menu), layerList(add<Node>()), wTargets(add<Window_Targets>()),
      layerArrange(add<Node>()), wHeroes(add<Window_Hero_Arrows>(index, Window_Hero_Arrows::WITH_GUESTS)) {
    listen(*wTargets, Game_Event::SELECTION_CLICKED, [this](const Game_Event& e) { cast(e.value()); });
    listen(*wHeroes, Game_Event::SELECTION_CLICKED, [this] { rebuild(); });
    rebuild();
    focus(true);
}

Game_Hero& Window_Menu_Heal::caster() const {
    return wHeroes->getHero();
}

void Window_Menu_Heal::rebuild() {
    frame().setTitleTextName(caster().getUnitName());
    // A list falls back on the help line that it was made with, and an old refusal must not become that.
    helpText().setText("");
    if (wObjects)
        wObjects->destroy();
    wObjects = layerList->add<Window_Object_Frame_Heal>(caster(), helpText());
    wObjects->moveTo(LIST);
    listen(*wObjects, Game_Event::SELECTION_CLICKED, [this] { runObject(); });
    // The new list has nothing chosen, so this call clears the targets and the sheet that belonged
    // to the old one.
    runObject();
}

void Window_Menu_Heal::runObject() {
    // Both are cleared before anything is decided, so the early return below leaves nothing of the
    // last choice behind.
    wTargets->clear();
    layerArrange->removeAllChildren();
    const auto chosen = wObjects->getObject();
    const bool arranging = chosen && wObjects->getCategory() == Window_Object_Frame_Heal::ARRANGE;
    // The sheet and the target panels both stand at x = 576, so only one of them may show.
    wTargets->visible = !arranging;
    if (!chosen)
        return;
    if (arranging)
        createArrangeSheet();
    else
        wTargets->offer(DB_Spells::getSpell(chosen->id).value().getScope());
}

void Window_Menu_Heal::createArrangeSheet() {
    const auto sheet = layerArrange->add<Window_Stats>(SHEET.x, SHEET.y, Window_Stats::SHORT);
    sheet->showSkill(wObjects->getObject().value());
    sheet->add<Window_Text>("Arrange:", ARRANGE_LABEL.x, ARRANGE_LABEL.y);
    const auto arrows = sheet->add<Window_Selection>(2, ARRANGE_ARROWS.x, ARRANGE_ARROWS.y);
    arrows->addIcon("iconBack", BACK);
    arrows->addIcon("iconNext", NEXT);
    arrows->focus(true);
    listen(*arrows, Game_Event::SELECTION_CLICKED, [this](const Game_Event& e) { arrange(e.value()); });
}

void Window_Menu_Heal::arrange(int direction) {
    // The position in the list is used as an index into getSpells(), so this category must list
    // the spells in their stored order.
    const int from = wObjects->getObjectFocus();
    const int to = direction == BACK ? from - 1 : from + 1;
    // At either end the move is ignored: of five skills, number 4 cannot go on to 5, nor number 0
    // back to -1.
    if (to < 0 || to >= std::ssize(caster().getSpells()))
        return;
    caster().swapSpells(from, to);
    wObjects->refreshCategory();
    // The focus goes along with the skill, so repeated clicks on an arrow carry the same one
    // further.
    wObjects->selectMove(to);
}

void Window_Menu_Heal::cast(int target) {
    const Game_Spell spell = DB_Spells::getSpell(wObjects->getObject().value().id).value();
    std::string refusal;
    // MP is tested first, so a dead hero who is also short of MP is told about the MP.
    if (caster().getMP() < spell.getMPCost()) {
        refusal = "Not enough MP!";
    } else if (caster().isDead()) {
        refusal = caster().getUnitName() + " cannot cast while being afflicted with Death!";
    } else {
        Game_System::playSound("Sound_Heal");
        // The cost is paid once, however many heroes the spell reaches.
        caster().addMP(-spell.getMPCost());
        for (Game_Hero* hero : Window_Targets::heroesOf(target))
            hero->runSpellDamage(caster(), spell);
    }

    rebuild();
    mySMM.refreshChar();
    // The refusal has to wait until here, because rebuild() empties the help line.
    if (!refusal.empty())
        refuse(refusal);
}
