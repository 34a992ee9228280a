/*
 * Carries out a script's effects on the running game by handing each to the hero, party or
 * inventory code, and fills hero names into text by giving Story_Names::fill() the game's own
 * lookup.
 */
#include "cutscenes/Story_Party.h"

#include "core/DB_Data.h"
#include "core/Game_Hero_Data.h"
#include "core/Game_System.h"
#include "cutscenes/Story_Names.h"
#include "units/DB_Hero.h"

namespace Story_Party {

void apply(const Screenplay::Effect& effect) {
    using enum Screenplay::Effect::Kind;
    switch (effect.kind) {
    case STARTING_PARTY: return DB_Data::startingParty();
    case JOIN: return Game_Hero_Data::addParty(effect.id);
    case LEAVE: return Game_Hero_Data::removeParty(effect.id);
    case GUEST: return Game_Hero_Data::addGuest(effect.id);
    case DISMISS: return Game_Hero_Data::removeGuest(effect.id);
    case HEAL_PARTY: return Game_Hero_Data::healParty();
    case HEAL_HERO:
        // When the lookup yields null for the id, nobody is healed and the effect passes without
        // an error.
        if (Game_Hero* hero = DB_Hero::getHeroID(effect.id))
            hero->healAll();
        return;
    case GIVE: return party().addInventory({effect.id, effect.amount});
    }
}

std::string withNames(std::string_view text) {
    return Story_Names::fill(text, DB_Hero::getHeroNameID);
}

} // namespace Story_Party
