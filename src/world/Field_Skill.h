#pragma once

#include "units/Game_Spell.h"

#include <memory>
#include <vector>

class Game_DHero;
class Game_Hero;

/// Sprint or Hide, and the hero who knows it and would pay for it.
struct Field_Skill {
    std::shared_ptr<Game_Hero> caster;
    Game_Spell spell;

    /// All that the active party knows, hero by hero.
    static std::vector<Field_Skill> known();

    /// Answers whether the caster had the MP.
    bool cast(Game_DHero& walker) const;
};
