/*
 * Sorts a fixed list of skills under category tabs. The list is copied in once, and each tab
 * filters it anew.
 */
#include "ui/Window_Object_Frame_Spell.h"

#include "units/DB_Spells.h"

#include <algorithm>

namespace {

using Tab = Window_Object_Frame_Tabs::Tab;

constexpr Tab ALL = {"ALL", 0};
constexpr Tab categories[] = {
    {"PHYS", DB_Spells::C_PHYSICAL}, {"MAG", DB_Spells::C_MAGIC}, {"HEAL", DB_Spells::C_HEAL},
    {"BUFF", DB_Spells::C_BUFF},     {"NERF", DB_Spells::C_NERF}, {"BURST", DB_Spells::C_GRENADE},
};

} // namespace

Window_Object_Frame_Spell::Window_Object_Frame_Spell(List skills, Window_Text& helpText, Type type,
                                                     const Game_Hero* owner, bool enableKeys)
    : Window_Object_Frame_Tabs(helpText, type, owner, enableKeys), arrInv(std::move(skills)) {
    addTab(ALL);
    // A category leaves this list once it has its tab, so none appears twice, and tabs follow the
    // order of the skills: MAG, HEAL, MAG gives ALL, MAG, HEAL. A skill of a category not listed
    // above adds no tab and shows under ALL alone.
    std::vector<Tab> unused(std::begin(categories), std::end(categories));
    for (const Game_Inventory skill : arrInv) {
        const auto tab = std::ranges::find(unused, DB_Spells::getCategory(skill.id), &Tab::value);
        if (tab != unused.end()) {
            addTab(*tab);
            unused.erase(tab);
        }
    }
    showCategory(ALL.value);
}

Window_Object_Frame::List Window_Object_Frame_Spell::listOf(int category) const {
    // Filters a copy, because the other tabs still need the whole of arrInv.
    List skills = arrInv;
    if (category != ALL.value)
        std::erase_if(skills, [=](Game_Inventory skill) { return DB_Spells::getCategory(skill.id) != category; });
    return skills;
}
