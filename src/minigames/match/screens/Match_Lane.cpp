/*
 * Shows a Game_Defense and drives it with two timers, one for the beats and one for the steps.
 * Attacks come from outside through attack(). Both steps and attacks end in refresh(), which
 * redraws the enemies and announces the result.
 */
#include "minigames/match/screens/Match_Lane.h"

#include "ui/Game_Event.h"

namespace {
constexpr double CENTER_X = 640;
constexpr double CENTER_Y = 400;
constexpr double HERO_SCALE = 0.5;
constexpr Point BOSS_BAR = {-48, -64};
constexpr double FADE_SECONDS = 0.35;
} // namespace

Match_Lane::Sprite::Sprite(const Game_DefEnemy& enemy) : Clip(enemy.kind->clip), myHP(enemy.getHP()) {
    tintColour = 0xffffff;
    if (enemy.kind->boss)
        myBar = add<Clip>("mcBarHPThin", BOSS_BAR.x, BOSS_BAR.y);
    else
        tween(*this, &Node::alpha, 0, 1, FADE_SECONDS);
}

void Match_Lane::Sprite::show(const Game_DefEnemy& enemy) {
    moveTo(enemy.position);
    // Stores the new hit points and compares the old ones, so the white flash starts only on a
    // change.
    if (std::exchange(myHP, enemy.getHP()) != enemy.getHP())
        tween(*this, &Node::tint, 0.8, 0, FADE_SECONDS);
    if (myBar)
        myBar->gotoAndStop(enemy.percentHP() + 1);
}

void Match_Lane::Sprite::leave() {
    // A killed enemy is no longer in the game's list to be shown, so its bar is emptied here.
    if (myBar)
        myBar->gotoAndStop(1);
    parent()->add<Clip>("match-enemy-falls", x, y + 1);
    tween(*this, &Node::alpha, 1, 0, FADE_SECONDS).then([this] { retire(); });
}

Match_Lane::Match_Lane(int level, DB_Match::Difficulty difficulty)
    : myGame(level), myEnemies(add<Sprite_Layer<Sprite>>()), myHero(add<Clip>("mcDefGuy")) {
    moveTo(CENTER_X, CENTER_Y);
    takesPointer = false;
    myHero->setScale(HERO_SCALE);
    after(Game_Defense::START_DELAY_MS,
          [this, difficulty] { every(DB_Match::getSpawnPeriod(difficulty), [this] { myGame.spawnTick(); }); });
    every(Game_Defense::STEP_MS, [this] {
        myGame.moveTick();
        refresh();
    });
    refresh();
}

void Match_Lane::attack(int points) {
    // A removal may report 0 gems, which should not swing the sword.
    if (points <= 0)
        return;
    myHero->gotoAndPlay("attack");
    for (const Point blow : myGame.attack(points))
        add<Clip>("ef_sword", blow.x, blow.y);
    refresh();
}

void Match_Lane::refresh() {
    myEnemies->follow(myGame.enemies());
    myEnemies->sortByDepth();
    // The exchange is reached only once there is a result, so the event goes out a single time,
    // however often this runs afterwards.
    if (myGame.result() == Game_Defense::UNDECIDED || std::exchange(myDecided, true))
        return;
    dispatch(Game_Event(myGame.result() == Game_Defense::WON ? Game_Event::MATCH_WIN : Game_Event::MATCH_LOSE));
}
