#pragma once

#include "units/Game_Hero.h"
#include "units/HeroIds.h"

#include <string>
#include <string_view>

/// The roster: every hero's starting kit, portraits and ultimates.
namespace DB_Hero {

bool exists(int id);
/// A new hero with the starting kit; a bare one for an id that is not on the roster.
Game_Hero getHero(int id);

/// The hero with that id among the active and then the inactive heroes, or null.
Game_Hero* getHeroID(int id);
/// That hero's name, which the player may have chosen; empty when the hero is not with the party.
std::string getHeroNameID(int id);

// Portraits by library name, empty where there is none.

/// The 64-pixel face. Menu buttons lay it over CHAR_PORTRAIT_BACKGROUND.
std::string_view getHeroPortrait(int id);
std::string_view getHeroFullPortrait(int id);
std::string_view getHeroLargePortrait(int id);
std::string_view getHeroUltPortrait(int id);
constexpr std::string_view CHAR_PORTRAIT_BACKGROUND = "sprCharPortraitBG";

/// The id of the ultimate that a charge of 1 to 3 releases, or -1.
int getLimit(int id, int charge);

} // namespace DB_Hero
