/*
 * Plays the pet's drop, the shake of the scene and the fade as a chain in which the end of each
 * tween starts what follows, with retirement as the last link.
 */
#include "minigames/pet/screens/Game_Pet_Effect.h"

#include "core/Game_System.h"
#include "minigames/pet/screens/Game_Pet.h"

namespace {
constexpr double DROP_HEIGHT = 128;
constexpr double DROP_SECONDS = 1;
constexpr double FADE_SECONDS = 0.5;
} // namespace

Game_Pet_Effect::Game_Pet_Effect() {
    takesPointer = false;
    const auto pet = add<Game_Pet>();
    pet->animSlime();
    tween(*pet, &Node::y, -DROP_HEIGHT, 0, DROP_SECONDS, Ease::BounceOut).then([this, pet] {
        // Comes once the bounce has fully settled, not at the first touch.
        Game_System::shakeScene(30, 5);
        tween(*pet, &Node::alpha, 1, 0, FADE_SECONDS).then([this] { retire(); });
    });
}
