/*
 * Lists the party's field skills and casts one: the caster pays the MP, while the effect goes to
 * the walker on the floor.
 */
#include "world/Field_Skill.h"

#include "core/Game_System.h"
#include "units/DB_Spells.h"
#include "units/Game_Hero.h"
#include "world/Game_DHero.h"

std::vector<Field_Skill> Field_Skill::known() {
    std::vector<Field_Skill> skills;
    for (const auto& hero : Game_System::Hero)
        for (const int id : {DB_Spells::SPRINT, DB_Spells::HIDE})
            if (hero->haveSpell(id))
                skills.push_back({hero, DB_Spells::getSpell(id).value()});
    return skills;
}

// Too little MP changes nothing. Any spell but Sprint counts as Hide, which holds for what known()
// lists.
bool Field_Skill::cast(Game_DHero& walker) const {
    if (caster->getMP() < spell.getMPCost())
        return false;
    caster->addMP(-spell.getMPCost());
    if (spell.getID() == DB_Spells::SPRINT)
        walker.castSprint();
    else
        walker.castHide();
    return true;
}
