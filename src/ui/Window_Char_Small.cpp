/*
 * Lays out a hero's plate, face and gauges, from back to front.
 */
#include "ui/Window_Char_Small.h"

#include "units/DB_Hero.h"

namespace {
constexpr Point PORTRAIT = {8, 0};
constexpr Point HP = {74, -2};
constexpr Point MP = {74, 24};
} // namespace

Window_Char_Small::Window_Char_Small(std::shared_ptr<Game_Hero> hero, double posX, double posY)
    : Window_Char(std::move(hero)) {
    moveTo(posX, posY);
    addBG("fCharSmall");
    addPortrait(DB_Hero::getHeroPortrait(getHero().getHeroID()), PORTRAIT);
    createHPBar(HP);
    createMPBar(MP);
    // Comes last: it sets the plate's frame and fills both gauges.
    turnOff();
}
