/*
 * A display node around a Game_Defense: points come in through attack, and each enemy is drawn by
 * a Sprite that has a second clip as its bar.
 */
#pragma once

#include "minigames/match/Game_Defense.h"
#include "runtime/display/Clip.h"
#include "ui/Sprite_Layer.h"

/// The defence lane on the screen. It dispatches MATCH_WIN or MATCH_LOSE, once.
class Match_Lane : public Node {
public:
    Match_Lane(int level, DB_Match::Difficulty difficulty);

    void attack(int points);

private:
    class Sprite : public Clip {
    public:
        explicit Sprite(const Game_DefEnemy& enemy);
        void show(const Game_DefEnemy& enemy);
        void leave();

    private:
        int myHP;
        Ref<Clip> myBar;
    };

    void refresh();

    // Held by value, so it lasts as long as the lane.
    Game_Defense myGame;
    bool myDecided = false;
    Ref<Sprite_Layer<Sprite>> myEnemies;
    Ref<Clip> myHero;
};
