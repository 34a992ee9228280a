/*
 * Offers a hero's skills in two ways: a fixed choice of field spells, or the hero's own list for
 * sorting. The sort tabs change the hero's order, which shows under ARRANGE; the other tab keeps
 * the order of fieldSpells.
 */
#include "ui/Window_Object_Frame_Heal.h"

#include "core/party/Party_Bags.h"
#include "units/Game_Hero.h"
#include "units/SpellIds.h"

namespace {

using namespace DB_Spells;

constexpr int fieldSpells[] = {HEAL1, HEAL2, HEAL3, HEALALL1, HEALALL2, RAISE1, RAISE2};
constexpr int FIRST_SPELL_ID = 700;

} // namespace

Window_Object_Frame_Heal::Window_Object_Frame_Heal(Game_Hero& hero, Window_Text& helpText, Type type, bool enableKeys)
    : Window_Object_Frame_Tabs(helpText, type, &hero, enableKeys), dHero(hero) {
    addTab({"HEAL", C_HEAL});
    addTab({"ARRANGE", ARRANGE});
    addSortTabs({{"TYPE", Party_Bags::SORT_CAT}, {"A-Z", Party_Bags::SORT_AZ}, {"MP", Party_Bags::SORT_MP}});
    showCategory(C_HEAL);
}

Window_Object_Frame::List Window_Object_Frame_Heal::listOf(int category) const {
    List spells;
    if (category == ARRANGE) {
        // Skills with an id below FIRST_SPELL_ID are left out, so they cannot be seen here even
        // though sortSpells() is asked of the whole hero.
        for (const int id : dHero.getSpells())
            if (id >= FIRST_SPELL_ID)
                spells.push_back({id, 1});
    } else {
        for (const int id : fieldSpells)
            if (dHero.haveSpell(id))
                spells.push_back({id, 1});
    }
    return spells;
}

void Window_Object_Frame_Heal::runCat(int category) {
    // Has to come before the base call, whose refresh is what applies the type.
    setType(category == ARRANGE ? tDEFAULT : tMENU);
    Window_Object_Frame_Tabs::runCat(category);
}

void Window_Object_Frame_Heal::sortBy(int mode) {
    dHero.sortSpells(mode);
}
