/*
 * Places a unit's clip in the room and keeps it in step with the unit.
 */
#include "world/screens/Unit_Sprite.h"

#include "world/Game_DChar.h"

Unit_Sprite::Unit_Sprite(const Game_DUnit& unit)
    : myClip(add<Clip>(unit.mc())), myEmotePlace{static_cast<double>(unit.getWidth()), -unit.getHeight() / 2.0} {
    moveTo(unit.position());
    myClip->moveTo(unit.getPos());
}

void Unit_Sprite::follow(const Game_DChar& unit) {
    moveTo(unit.position());
    // Stores the new label while comparing the old one. Restarting an unchanged pose every frame
    // would hold it at its start.
    if (std::exchange(myLabel, unit.getLabel()) != unit.getLabel())
        myClip->gotoAndPlay(myLabel);
}

void Unit_Sprite::emote(std::string_view name) {
    const auto clip = add<Clip>(name);
    clip->moveTo(myEmotePlace.x - clip->width() / 2, myEmotePlace.y);
}
