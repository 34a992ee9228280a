/*
 * Turns clicks into one action for the active hero. A command runs at once, goes straight to
 * prepare, or opens a list whose chosen entry goes to prepare. That keeps the action in mySpell,
 * shows its cost, and then opens the list of things to throw, offers targets or performs it.
 * Cancel goes back to the command row from whichever stage was reached. Clicks that advance or
 * cancel the choice pass through acceptClick, and perform closes the window before it calls the
 * battle.
 */
#include "battle/screens/Window_Battle_Action.h"

#include "battle/Battle.h"
#include "battle/screens/Window_Battle_UI.h"
#include "battle/screens/Window_Battle_Units.h"
#include "core/DB_Object.h"
#include "core/Game_Hero_Data.h"
#include "runtime/display/Picture.h"
#include "ui/Screens.h"
#include "ui/Window_Button_Icon.h"
#include "ui/Window_Object_Button.h"
#include "ui/Window_Object_Frame_Item.h"
#include "ui/Window_Object_Frame_Spell.h"
#include "units/DB_Items.h"
#include "units/DB_Spells.h"

namespace {

using enum Window_Battle_Action::Command;

/// The row of commands ends here, however many there are.
constexpr Point ROW_END = {768, 352};
constexpr Rect NAME = {512, 328, 256, 24};
constexpr Point CANCEL_BUTTON = {640, 352};
constexpr Point LIST = {160, 128};

// Within a command's button.
constexpr double ICON_SCALE = 0.72;
constexpr Point ICON = {9, 1};
constexpr Rect CAPTION = {0, 41, 64, 18};

// One entry of the command row; its id comes back as the value of the selection's events.
struct CommandRow {
    int id;
    std::string_view caption;
    std::string_view help;
    /// The attack shows the hero's weapon.
    std::string_view icon{};
};

// BOMB and CANCEL have no row here: the first is entered from prepare, the second has a selection
// of its own.
constexpr CommandRow commands[] = {
    {ATTACK, "Attack", "Performs an attack that damages an enemy."},
    {MAGIC, "Skill", "Choose a skill to cast.", "iconSpells"},
    {ITEM, "Item", "Use an item from the inventory.", "iconBag"},
    {SKIP, "Skip", "Delay the hero's turn slightly.", "iconcskip"},
    {CHARGE, "Charge", "Delay the hero's turn to charge up for a powerful attack.", "iconcharge"},
};

Ref<Window_Button> makeCommandButton(std::string_view icon, std::string_view caption) {
    auto button = make<Window_Button_Icon>("");
    const auto picture = make<Picture>(icon, ICON.x, ICON.y);
    picture->setScale(ICON_SCALE);
    button->addIconMC(*picture);
    button->addIconMC(*make<Window_Text>(caption, CAPTION, Window_Text::CENTER));
    return button;
}

std::string promptFor(const Game_Spell& spell) {
    // Scopes other than these two read as a party member, so a new scope with targets needs a case
    // here.
    const std::string whom = spell.getScope() == Game_Spell::scONEENEMY ? "an ENEMY"
                             : spell.getScope() == Game_Spell::scONEALL ? "a CHARACTER"
                                                                        : "a PARTY MEMBER";
    return "Click on " + whom + " to cast " + spell.getName();
}

} // namespace

// The battle must have an active hero, as the pointer is dereferenced unchecked. The commands and
// Cancel are separate selections so that showPrompts can give the focus to one and take it from
// the other.
Window_Battle_Action::Window_Battle_Action(Battle& battle, Window_Battle_UI& hud, Window_Battle_Units& units)
    : myBattle(battle), wUI(hud), wUnits(units), dHero(*battle.activeHero()),
      txtName(add<Window_Text>(dHero.getUnitName(), NAME, Window_Text::DOUBLERIGHT)),
      wCommands(add<Window_Selection>()), wCancel(add<Window_Selection>()) {
    createCommands();
    listen(*wCommands, Game_Event::SELECTION_CLICKED, [this](const Game_Event& e) { runCommand(e.value()); });
    listen(*wCommands, Game_Event::SELECTION_OVER, [this](const Game_Event& e) { runCommandOver(e.value()); });
    wCancel->createCustom(*make<Window_Button>("Cancel", CANCEL_BUTTON.x, CANCEL_BUTTON.y), CANCEL);
    listen(*wCancel, Game_Event::SELECTION_CLICKED, [this] { runCancel(); });
    showPrompts(true);
}

void Window_Battle_Action::destroy() {
    // The battlers and panels belong to other windows and outlive this one. Their click handlers
    // capture this window, so they must be gone before it is.
    removeTargetableBattlers();
    destroyBase();
}

void Window_Battle_Action::createCommands() {
    const Game_Inventory weapon = dHero.getEWeapon();
    const std::string_view weaponIcon = DB_Object::getObject(weapon.id, weapon.level).getObjIcon();
    const std::optional<Game_Spell> ultimate = Battle::ultimateOf(dHero);

    // The width is summed first and the row then moved left by it, which keeps its right end
    // fixed. Four buttons of 64 would stand at 0, 64, 128 and 192, with the row starting at 768 -
    // 256 = 512.
    double rowWidth = 0;
    for (const CommandRow& row : commands) {
        if (row.id == CHARGE && dHero.getLimit() == 0)
            continue;
        // An available ultimate takes the place of the plain attack, under its own name.
        // runCommand makes the same choice when the button is clicked.
        Ref<Window_Button> button = row.id == ATTACK && ultimate
                                        ? make<Window_Object_Button>(ultimate->getName(), weaponIcon)
                                        : makeCommandButton(row.id == ATTACK ? weaponIcon : row.icon, row.caption);
        button->x = rowWidth;
        rowWidth += button->getButtonWidth();
        // Silence is read once, as the row is built, and the button keeps its place in the row.
        const bool silenced = row.id == MAGIC && dHero.hasStatus(DB_StatusEffects::SILENCE);
        wCommands->createCustom(*button, row.id, Window_Selection::NO_KEY, !silenced);
    }
    wCommands->moveTo(ROW_END.x - rowWidth, ROW_END.y);
}

/// Without the prompts, the way back to them shows.
void Window_Battle_Action::showPrompts(bool shown) {
    wCommands->focus(shown);
    wCancel->focus(!shown);
    txtName->visible = shown;
    if (shown) {
        wUI.getHelpText().setText("Choose an action for " + dHero.getUnitName() + ".");
        wUI.getTrack().setBarTime(0);
    }
}

void Window_Battle_Action::runCommandOver(int command) {
    // The id comes from a button made from this table, so the row is always found.
    const CommandRow& row = *findRow(commands, command);
    wUI.getHelpText().setText(std::string(row.caption).append(": ").append(row.help));
}

// The second half of a double click is refused, and just an accepted click starts a new one.
// Without this, a double click on a command could go on to hit the Cancel button or a target that
// the first half brought up.
bool Window_Battle_Action::acceptClick() {
    if (myDoubleClick.isSecondHalf())
        return false;
    myDoubleClick.begin();
    return true;
}

void Window_Battle_Action::runCommand(int command) {
    if (!acceptClick())
        return;
    // The row has sounded its click already; the command gives one of its own.
    Game_System::playSoundClick();
    showPrompts(false);
    // An item picked and then cancelled leaves its id behind. Kept, it would make perform use that
    // item in place of an attack or a skill.
    myItemNum.reset();
    switch (command) {
    // The argument of value_or is evaluated even when there is an ultimate, so the ATTACK spell
    // must exist in either case.
    case ATTACK: return prepare(Battle::ultimateOf(dHero).value_or(DB_Spells::getSpell(DB_Spells::ATTACK).value()));
    // Skip and Charge have no spell and no target, so they bypass prepare and perform.
    case SKIP: close(); return myBattle.runSkipTurn();
    case CHARGE: close(); return myBattle.runCharge();
    default: return createSpellFrame(static_cast<Command>(command));
    }
}

void Window_Battle_Action::runCancel() {
    if (!acceptClick())
        return;
    Game_System::playSoundCancel();
    // Either of these steps may find nothing to undo, so cancelling works the same from a list and
    // from the choice of a target.
    closeList();
    removeTargetableBattlers();
    showPrompts(true);
    // Withdrawing the targets has switched off the panels, the active hero's among them, so it has
    // to be lit again.
    wUI.charTurn(dHero);
    wUnits.battlerOf(dHero).animIdle();
}

void Window_Battle_Action::createSpellFrame(Command kind) {
    constexpr auto FILTER = Window_Object_Frame::tBATTLE;
    Window_Text& help = wUI.getHelpText();
    if (kind == ITEM)
        return showList(make<Window_Object_Frame_Item>(help, FILTER, &dHero), true);
    if (kind == BOMB)
        return showList(make<Window_Object_Frame>(party().getInvThrow(), help, FILTER, &dHero), true);

    Window_Object_Frame::List skills;
    // Spell ids are wrapped as inventory entries to fit the common list type. An entry's id is
    // therefore a spell or an item depending on the list, which is what ofItems tells showList.
    for (const int id : dHero.getSpells())
        skills.push_back({id});
    showList(make<Window_Object_Frame_Spell>(skills, help, FILTER, &dHero), false);
}

template <class Frame>
void Window_Battle_Action::showList(Ref<Frame> list, bool ofItems) {
    wObjectFrame = list;
    list->moveTo(LIST);
    addChild(*list);
    listen(*list, Game_Event::SELECTION_CLICKED, [this, &list = *list, ofItems](const Game_Event& e) {
        // Values from OPTION upward are shortcuts in the item list, not entries, and must be
        // sorted out before the list is asked for its object.
        if (ofItems && e.value() >= Window_Object_Frame_Item::OPTION)
            return runShortcut(e.value());
        const std::optional<Game_Inventory> entry = list.getObject();
        if (!entry)
            return;
        Game_Spell chosen = ofItems ? DB_Items::getItem(entry->id) : DB_Spells::getSpell(entry->id).value();
        // An item kept for the field does nothing here. A row whose click is turned away is put out again, for the
        // list says nothing of a second click on the row it holds chosen.
        const int occasion = chosen.getOccasion();
        // acceptClick stands last so that an item refused for its occasion does not start a double
        // click. The occasion is tested for items alone.
        if ((ofItems && occasion != Game_Spell::ocALWAYS && occasion != Game_Spell::ocBATTLE) || !acceptClick())
            return list.loseObjectFocus();
        // The list must be closed before prepare, which may open another one for throwing. Closed
        // afterwards, the new list would be retired instead of the old.
        closeList();
        if (ofItems)
            myItemNum = entry->id;
        prepare(std::move(chosen));
    });
}

void Window_Battle_Action::closeList() {
    // The member is emptied as the list is retired, so a second call does nothing.
    if (wObjectFrame)
        std::exchange(wObjectFrame, nullptr)->retire();
}

void Window_Battle_Action::runShortcut(int shortcut) {
    const Screens& screens = Screens::get();
    addChild(shortcut == Window_Object_Frame_Item::OPTION ? *screens.options(this, {}) : *screens.bestiary());
}

void Window_Battle_Action::prepare(Game_Spell spell) {
    mySpell = std::move(spell);
    // The cost as a percentage of a full turn, plus one: an action that costs half a turn gives
    // 51.
    wUI.getTrack().setBarTime(static_cast<int>(Battle_Clock::costOf(mySpell, dHero) / Battle_Clock::TURN * 100 + 1));
    // A bomb leads to a second list, and what is picked there replaces both mySpell and myItemNum.
    // Even when a skill led here, perform then uses up an item. Without a target list the action
    // is performed at once with a null target.
    if (mySpell.getScope() == Game_Spell::scBOMB)
        createSpellFrame(BOMB);
    else if (const auto targets = myBattle.targetsOf(mySpell))
        offerTargets(*targets);
    else
        perform(nullptr);
}

void Window_Battle_Action::offerTargets(const Battle_Field::Units& targets) {
    wUI.getHelpText().setText(promptFor(mySpell));
    const Battle_Field& field = myBattle.field();
    // When both sides are on offer, the heroes' numbers follow the enemies'.
    const int firstHeroKey = mySpell.getScope() == Game_Spell::scONEALL ? std::ssize(field.enemies()) + 1 : 1;
    for (Game_Unit* unit : targets) {
        // One handler serves the battler and, for a hero, the panel too, so either click chooses
        // the same unit.
        const auto choose = [this, unit] {
            if (acceptClick())
                perform(unit);
        };
        const int index = field.indexOf(*unit);
        Game_Battler& battler = wUnits.battlerOf(*unit);
        // Indices start at 0 and keys at 1. With three enemies and both sides on offer, the
        // enemies get 1 to 3 and the first hero gets 4; when heroes alone are on offer, the first
        // gets 1.
        battler.offer(index + (unit->isEnemy() ? 1 : firstHeroKey));
        listen(battler, Pointer::Click, choose);
        if (!unit->isEnemy()) {
            wUI.getChars()[index]->turnOn();
            listen(*wUI.getChars()[index], Pointer::Click, choose);
        }
    }
}

// The offered targets are not remembered, so everyone is cleared, offered or not. This may be
// called when nothing was offered.
void Window_Battle_Action::removeTargetableBattlers() {
    for (const Game_Unit* unit : myBattle.field().everyone()) {
        unlisten(wUnits.battlerOf(*unit));
        wUnits.battlerOf(*unit).withdraw();
    }
    for (const auto& panel : wUI.getChars()) {
        unlisten(*panel);
        panel->turnOff();
    }
}

void Window_Battle_Action::perform(Game_Unit* target) {
    close();
    // For an item the battle is given the id, not mySpell, which has served to find the cost and
    // the targets.
    if (myItemNum)
        myBattle.runItem(*myItemNum, target);
    else
        myBattle.runSpell(mySpell, target);
}
