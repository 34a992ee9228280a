#pragma once

#include "units/Game_Unit.h"

class Battle_Field;
class Game_Spell;

/// Active time: fills everyone's turn counter by speed, and ticks the statuses as it goes.
class Battle_Clock {
public:
    /// A full counter.
    static constexpr int TURN = Game_Unit::TURN;
    /// What each rank of an action takes off the counter.
    static constexpr int TURNRANK = TURN / 6;
    /// What the status timer gains in a step. It ticks at TURNRANK.
    static constexpr int TURNSTATUS = TURN / 64;

    /// What a whole action takes off its user's counter.
    static double costOf(const Game_Spell& spell, const Game_Unit& user);

    explicit Battle_Clock(const Battle_Field& field) : myField(field) {}

    /// Fixes the pace of the battle, and gives everyone their opening statuses and a head start.
    void start();
    /// Answers whether the statuses ticked in this step.
    bool runStatusTimer();
    /// Grows every counter. Answers the first unit that is full, or null.
    Game_Unit* advance() const;

private:
    const Battle_Field& myField;
    int normalSpeed = 0;
    int averageSpeed = 0;
    int statusTimer = 0;
};
