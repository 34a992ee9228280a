/*
 * Plays the whole title from its constructor: the line slides in from the right while the name
 * rises, then both fade and the node retires.
 */
#include "world/screens/Game_DTitle.h"

#include "runtime/display/Picture.h"
#include "runtime/display/Stage.h"
#include "ui/Window_Text.h"

namespace {
constexpr Rect NAME = {192, 224, 512, 64};
constexpr double RISE = 42;
/// The line's art leaves room below the name for the tails of letters.
constexpr double LINE_DROP = 4;
constexpr double RISE_SECONDS = 2;
constexpr double LINE_SECONDS = 1;
constexpr double FADE_SECONDS = 1;
} // namespace

Game_DTitle::Game_DTitle(std::string_view name) {
    takesPointer = false;
    const auto line = add<Picture>("sprDungeonLabelLine", Stage::SCREEN.width, NAME.y);
    const auto aboveLine = add<Node>();
    // The mask ends at 224 + 4 = 228, so the part of the name still below the line stays hidden.
    aboveLine->mask = Rect{0, 0, Stage::SCREEN.width, NAME.y + LINE_DROP};
    const auto text = aboveLine->add<Window_Text>(name, NAME, Window_Text::QUADRIGHT);

    tween(*line, &Node::x, Stage::SCREEN.width, 0, LINE_SECONDS);
    // The fade waits for the rise to end, which makes 3 seconds in all.
    tween(*text, &Node::y, NAME.y, NAME.y - RISE, RISE_SECONDS, Ease::StrongOut).then([this] {
        tween(*this, &Node::alpha, 1, 0, FADE_SECONDS, Ease::StrongIn).then([this] { retire(); });
    });
}
