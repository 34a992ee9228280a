#pragma once

/// One of an enemy's moves: the action, its weight in the draw, and how many of the enemy's turns it still rests.
class Game_Enemy_Move {
public:
    explicit Game_Enemy_Move(int spell, int weight = 1, int cooldown = 0, int maxCooldown = 0)
        : _spellNum(spell), _ratio(weight), _cooldown(cooldown), _maxcooldown(maxCooldown) {}

    int spellNum() const { return _spellNum; }
    int ratio() const { return _ratio; }
    int cooldown() const { return _cooldown; }
    int maxCooldown() const { return _maxcooldown; }

    /// Starts the rest after a use. The extra turn is the one that is ending, which runTurn takes off at once.
    void resetCooldown() { _cooldown = _maxcooldown + 1; }

    void runTurn() {
        if (_cooldown > 0)
            --_cooldown;
    }

private:
    int _spellNum;
    int _ratio;
    int _cooldown;
    int _maxcooldown;
};
