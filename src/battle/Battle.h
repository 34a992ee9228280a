#pragma once

#include "battle/Battle_Action.h"
#include "battle/Battle_Clock.h"
#include "battle/Encounter.h"

#include <optional>

/// One fight, from its opening to its rewards. Call runFrame() once a frame, and give a command whenever it asks for
/// one. Time passes only between turns: it stands still while anyone acts or the player thinks.
class Battle {
public:
    enum class Result { Undecided, Won, Lost, Fled };

    /// The frames of the opening.
    static constexpr int COUNTDOWN_TIMER = 30;

    /// Shows nothing on `view` before the first frame.
    Battle(Encounter encounter, Battle_View& view);

    void runFrame() { myPacer.runFrame(); }

    const Encounter& encounter() const { return myEncounter; }
    Battle_Field& field() { return myField; }
    /// Decided once its consequences have been paid.
    Result result() const { return myResult; }

    /// The hero whose command is awaited, or null.
    Game_Hero* activeHero() const { return myActiveHero; }
    /// The ultimate that the hero has charged, if any. It takes the place of the plain attack.
    static std::optional<Game_Spell> ultimateOf(const Game_Hero& hero);
    /// Whom a hero may aim an action at, which may be nobody; no list at all for one that needs no aiming.
    std::optional<Battle_Field::Units> targetsOf(const Game_Spell& spell) const;

    // The active hero's commands.

    void runSpell(Game_Spell spell, Game_Unit* target = nullptr);
    /// Takes one from the bags.
    void runItem(int id, Game_Unit* target = nullptr);
    void runCharge();
    void runSkipTurn();

private:
    void startBattle();
    void calculateTurn();
    void runTurn(Game_Unit& unit);
    void skipTurn(Game_Unit& unit);
    void checkAfter(int frames);

    void runChecks();
    bool tryAutoRevive();
    void replaceFallenEnemies();
    void win();
    void lose();
    void flee();

    Encounter myEncounter;
    Battle_View& myView;
    Battle_Field myField{myEncounter.troops};
    Battle_Pacer myPacer;
    Battle_Clock myClock{myField};
    Battle_Action myAction;
    Game_Hero* myActiveHero = nullptr;
    Result myResult = Result::Undecided;
};
