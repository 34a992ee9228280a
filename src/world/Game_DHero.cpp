/*
 * Walks the hero to grid-aligned targets and counts down the mark, Hide and Sprint in each
 * unpaused frame.
 */
#include "world/Game_DHero.h"

Game_DHero::Game_DHero() : Game_DChar("mcHero", SIZE, SIZE) {
    setSpeed(SPEED);
}

bool Game_DHero::doAction(Point target) {
    moveToPos(pointToGrid(target.x), pointToGrid(target.y));
    if (pointerCounter > 0)
        return false;
    pointerCounter = FRAMES_PER_MARK;
    return true;
}

void Game_DHero::update(Walls walls) {
    if (isUnitPaused())
        return;
    runMove(walls);
    if (pointerCounter > 0)
        --pointerCounter;
    if (hideCounter >= 0)
        --hideCounter;
    // Rests at -1. The speed returns only on the step from 1 to 0, 450 updates after the cast.
    if (sprintCounter >= 0 && --sprintCounter == 0)
        setSpeed(SPEED);
}

void Game_DHero::castSprint() {
    sprintCounter = SKILL_FRAMES;
    setSpeed(SPRINTSPEED);
}
