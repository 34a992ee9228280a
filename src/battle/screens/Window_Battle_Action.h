#pragma once

#include "battle/Battle_Field.h"
#include "ui/Double_Click.h"
#include "ui/Window_Selection.h"
#include "units/Game_Spell.h"

#include <optional>

class Battle;
class Window_Battle_UI;
class Window_Battle_Units;

/// The command bar: leads the player from a command, through a list and a target, to one hero's action. It closes
/// itself as it hands that to the battle.
class Window_Battle_Action : public Window_Base {
public:
    enum Command : int { ATTACK = 1, MAGIC, ITEM, SKIP, CHARGE, BOMB, CANCEL = 8 };

    Window_Battle_Action(Battle& battle, Window_Battle_UI& hud, Window_Battle_Units& units);

    void destroy() override;

private:
    void createCommands();
    void showPrompts(bool shown);
    /// Whether the click being handled is meant for what it hit, and not for what was there a moment ago.
    bool acceptClick();
    void runCommand(int command);
    void runCommandOver(int command);
    void runCancel();

    void createSpellFrame(Command kind);
    template <class Frame>
    void showList(Ref<Frame> list, bool ofItems);
    void closeList();
    void runShortcut(int shortcut);

    /// Asks for a target if the action needs one, and otherwise takes it at once.
    void prepare(Game_Spell spell);
    void offerTargets(const Battle_Field::Units& targets);
    void removeTargetableBattlers();
    void perform(Game_Unit* target);

    Battle& myBattle;
    Window_Battle_UI& wUI;
    Window_Battle_Units& wUnits;
    Game_Hero& dHero;

    Ref<Window_Text> txtName;
    Ref<Window_Selection> wCommands;
    Ref<Window_Selection> wCancel;
    Ref<Node> wObjectFrame;
    /// Cancel shares its place with the commands, and the lists lie over the targets.
    Double_Click myDoubleClick;

    Game_Spell mySpell;
    /// The id of the item that mySpell is, if it is one.
    std::optional<int> myItemNum;
};
