/*
 * Layers a town place's scenery beneath the menu frame that the base class builds, and gives the
 * screen that owns it an exit hook, a help message with a buzz and a gold readout.
 */
#include "town/screens/Window_Town_Frame.h"

#include "core/Game_Hero_Data.h"
#include "core/Game_System.h"
#include "runtime/display/Picture.h"

namespace {
constexpr Point EMBLEM = {86, 1};
constexpr double EMBLEM_SCALE = 0.55;
} // namespace

Window_Town_Frame::Window_Town_Frame(const Look& look) : Window_Menu_Background(look.title, false) {
    const auto scenery = make<Node>();
    scenery->add<Picture>(look.backdrop);
    scenery->add<Picture>("town-title-band");
    if (look.hasHelpLine)
        scenery->add<Picture>("town-help-band");
    scenery->add<Picture>(look.emblem, EMBLEM.x, EMBLEM.y)->setScale(EMBLEM_SCALE);
    // Index 0 puts the scenery behind whatever the base constructor has already added; a plain add
    // would lay the backdrop over it.
    addChildAt(*scenery, 0);
}

void Window_Town_Frame::onExit(std::function<void()> leave) {
    listen(getExitButton(), Pointer::Click, [leave = std::move(leave)] {
        Game_System::playSoundCancel();
        leave();
    });
}

void Window_Town_Frame::refuse(std::string_view message) {
    say(message);
    Game_System::playSoundWrong();
}

void Window_Town_Frame::showGold() {
    // The text is created by the first call that finds none and only rewritten after that, so this
    // can be called after each purchase.
    Window_Text& purse = getGoldText() ? *getGoldText() : createGoldText();
    purse.setText(std::to_string(party().getGold()));
}
