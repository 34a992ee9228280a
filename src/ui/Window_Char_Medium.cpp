/*
 * Lays out a hero's row around its own origin, then fills it in.
 */
#include "ui/Window_Char_Medium.h"

#include "units/Game_Hero.h"

namespace {
constexpr Point NAME = {96, -32};
// From x 96 this reaches 202, six short of the label at 208.
constexpr double NAME_ROOM = 106; // up to the SP label
constexpr Point HP = {96, -16};
constexpr Point MP = {208, -8};
constexpr Point SP = {208, -32};
} // namespace

Window_Char_Medium::Window_Char_Medium(std::shared_ptr<Game_Hero> hero, double posX, double posY)
    : Window_Char(std::move(hero)) {
    moveTo(posX, posY);
    add<Window_Text>(getHero().getUnitName(), NAME.x, NAME.y, Window_Text::DOUBLE)->shrinkToFit(NAME_ROOM);
    createHPBar(HP);
    createMPBar(MP);
    createAP(SP);
    // Redraws both gauges, so they must exist by now.
    turnOff();
}
