/*
 * Steps a place in the party back or forth on a click, wrapping at both ends, and reports the
 * place reached.
 */
#include "ui/Window_Hero_Arrows.h"

#include "core/Game_System.h"
#include "ui/Window_Button_Icon.h"
#include "units/Game_Hero.h"

namespace {
constexpr Point PREVIOUS = {32, 352};
constexpr Point NEXT = {704, 352};
} // namespace

Window_Hero_Arrows::Window_Hero_Arrows(int index, Guests guests) : heroIndex(index), myGuests(guests) {
    listen(*add<Window_Button_Icon>("iconBack", PREVIOUS.x, PREVIOUS.y), Pointer::Click, [this] { step(-1); });
    listen(*add<Window_Button_Icon>("iconNext", NEXT.x, NEXT.y), Pointer::Click, [this] { step(+1); });
}

Game_Hero& Window_Hero_Arrows::getHero() const {
    return *Game_System::Hero.at(heroIndex);
}

void Window_Hero_Arrows::step(int direction) {
    Game_System::playSoundClick();
    const int members = static_cast<int>(Game_System::Hero.size());
    // Adding the size keeps the remainder from going negative: among 3 heroes, 0 - 1 + 3 gives 2.
    // When guests are skipped, the loop needs one hero who is no guest to end.
    do
        heroIndex = (heroIndex + direction + members) % members;
    while (myGuests == SKIP_GUESTS && getHero().isGuest());
    dispatch(Game_Event(Game_Event::SELECTION_CLICKED, heroIndex));
}
