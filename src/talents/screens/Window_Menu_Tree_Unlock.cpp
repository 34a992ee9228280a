/*
 * Offers the classes for one level, each as a row with its spells, its node counts and a button.
 * The hero is only read here: the choice goes out as the selection's value, a class or BACK, and
 * the listener does the unlocking.
 */
#include "talents/screens/Window_Menu_Tree_Unlock.h"

#include "runtime/display/Picture.h"
#include "talents/DB_Talent.h"
#include "ui/Window_Menu_Background.h"
#include "ui/Window_Object_Button.h"
#include "units/DB_Spells.h"
#include "units/Game_Hero.h"

#include <algorithm>

using namespace DB_Talent;

namespace {

constexpr Point FIRST_ROW = {48, 32};

// Within a row.
constexpr double BUTTON_X = 16;
constexpr Point SPELLS = {240, 12};
constexpr double SPELL_PITCH = 128;
constexpr double SPELL_NAME_X = 20;
constexpr Point COUNTS = {240, 36};
constexpr double COUNT_PITCH = 80;
constexpr double COUNT_X = 24;
constexpr double ICON_SCALE = 0.3;

void addNote(Node& row, Point place, std::string_view icon, double textX, std::string_view text) {
    row.add<Picture>(icon, place.x, place.y)->setScale(ICON_SCALE);
    row.add<Window_Text>(text, place.x + textX, place.y);
}

} // namespace

Window_Menu_Tree_Unlock::Window_Menu_Tree_Unlock(const Game_Hero& hero, int level) : tLevel(level) {
    const auto frame =
        add<Window_Menu_Background>("Choose a Level " + std::string(getTalentLevel(level)) + " Class to unlock");
    // Leaving arrives through the same event as a class, so a listener must test for BACK before
    // using the value as one.
    createCustom(frame->getExitButton(), BACK);
    for (int tClass = 0; tClass < MAX_CLASS; ++tClass)
        addRow(hero, tClass);
    focus(true);
}

void Window_Menu_Tree_Unlock::addRow(const Game_Hero& hero, int tClass) {
    const auto row = add<Picture>("fTreeClassUnlock", FIRST_ROW.x, FIRST_ROW.y + Window_Button::HEIGHT * tClass);
    // The size of the sequence is also the position that the next unlocked class-level would take.
    const auto nodes = getTalents(hero.getHeroID(), tClass, tLevel, static_cast<int>(hero.getTalentSequence().size()));
    listSpells(*row, nodes);
    countNodes(*row, nodes);

    // The button belongs to the window and needs the row's x and y added, while the notes are
    // children of the row.
    const auto button =
        make<Window_Object_Button>(getTitle(tClass, tLevel), getTalentIcon(tClass), row->x + BUTTON_X, row->y);
    const bool locked = hero.getTalentAt(tClass, tLevel) == TALENT_LOCKED;
    if (!locked)
        button->setDescription("[LEARNED]");
    // Here locked means still to be had, so it is what enables the button.
    createCustom(*button, tClass, NO_KEY, locked);
}

void Window_Menu_Tree_Unlock::listSpells(Node& row, const std::vector<Game_Talent>& nodes) {
    Point place = SPELLS;
    for (const Game_Talent& node : nodes) {
        if (node.type != T_SPELL)
            continue;
        const Game_Spell spell = DB_Spells::getSpell(node.inc).value();
        addNote(row, place, spell.getObjIcon(), SPELL_NAME_X, spell.getName());
        // Moves on only after a spell, so there are no gaps: the third is at 240 + 256 = 496.
        place.x += SPELL_PITCH;
    }
}

void Window_Menu_Tree_Unlock::countNodes(Node& row, const std::vector<Game_Talent>& nodes) {
    Point place = COUNTS;
    // Kinds with a count of 0 are listed too, which keeps the columns aligned between rows. A
    // choice counts as T_CHOOSE, not as either of its stats.
    for (const int kind : {T_HP, T_MP, T_ATK, T_MAG, T_SPD, T_CHOOSE}) {
        addNote(row, place, getStatIconType(kind), COUNT_X,
                std::to_string(std::ranges::count(nodes, kind, &Game_Talent::type)));
        place.x += COUNT_PITCH;
    }
}
