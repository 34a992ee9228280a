/*
 * Offers heroes as targets and reports the choice as SELECTION_CLICKED. offer() arms the USE
 * button or the panels that fit the scope, and pick() disarms them all and sends a place in
 * Game_System::Hero, or EVERYONE. heroesOf() turns that value back into heroes.
 */
#include "menus/Window_Targets.h"

#include "core/Game_System.h"
#include "ui/Window_Char_Small.h"
#include "units/Game_Hero.h"
#include "units/Game_Spell.h"

namespace {
constexpr Point FIRST_PANEL = {576, 96};
constexpr double PANEL_PITCH = 64;
constexpr Point USE_BUTTON = {448, 370};
} // namespace

Window_Targets::Window_Targets() : bUse(add<Window_Button>("USE", USE_BUTTON.x, USE_BUTTON.y)) {
    for (int index = 0; index < std::ssize(Game_System::Hero); ++index)
        arrChar.push_back(
            add<Window_Char_Small>(Game_System::Hero[index], FIRST_PANEL.x, FIRST_PANEL.y + PANEL_PITCH * index));
    listen(*bUse, Pointer::Click, [this] { pick(EVERYONE); });
    clear();
}

// The pointers are borrowed from Game_System::Hero. A number that fits no hero gives an empty
// list.
std::vector<Game_Hero*> Window_Targets::heroesOf(int pick) {
    std::vector<Game_Hero*> heroes;
    for (int index = 0; index < std::ssize(Game_System::Hero); ++index)
        if (pick == EVERYONE || pick == index)
            heroes.push_back(Game_System::Hero[index].get());
    return heroes;
}

void Window_Targets::offer(int scope) {
    clear();
    bUse->visible = scope == Game_Spell::scALLALLIES || scope == Game_Spell::scALLALLIESDEAD;
    for (int index = 0; index < std::ssize(arrChar); ++index) {
        Window_Char& panel = *arrChar[index];
        // Dead heroes fit one scope and living ones the other, so a scope for all allies arms no
        // panel.
        if (scope != (panel.getHero().isDead() ? Game_Spell::scONEALLYDEAD : Game_Spell::scONEALLY))
            continue;
        panel.turnOn();
        panel.handCursor = true;
        listen(panel, Pointer::Click, [this, index] { pick(index); });
    }
}

void Window_Targets::clear() {
    bUse->visible = false;
    for (const auto& panel : arrChar) {
        unlisten(*panel);
        panel->handCursor = false;
        panel->turnOff();
    }
}

void Window_Targets::pick(int target) {
    // Clearing comes first, so that an offer made by a listener during the event is not wiped out
    // afterwards.
    clear();
    dispatch(Game_Event(Game_Event::SELECTION_CLICKED, target));
}
