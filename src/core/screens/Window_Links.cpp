/*
 * Places the buttons from left to right, moving on by the width of the button just added.
 */
#include "core/screens/Window_Links.h"

#include "core/DB_Links.h"
#include "core/Game_System.h"
#include "runtime/display/Picture.h"
#include "ui/Window_Button.h"

namespace {

constexpr Point ROW = {48, 349};
constexpr Point ICON = {12, 1};
constexpr double ICON_SCALE = 0.625;

} // namespace

Window_Links::Window_Links(std::span<const Link> links) {
    Point place = ROW;
    for (const Link& link : links) {
        // Skipped before the place moves on, so no gap is left.
        if (DB_Links::getLink(link.id).empty())
            continue;
        const auto button = add<Window_Button>("", place.x, place.y, Window_Button::SMALL);
        const auto icon = make<Picture>(link.icon, ICON.x, ICON.y);
        icon->setScale(ICON_SCALE);
        button->addIconMC(*icon);
        button->setDescription(link.label);
        // The id is copied, because the span of links need not outlive the constructor.
        listen(*button, Pointer::Click, [id = link.id] { Game_System::runLink(id); });
        // With buttons 40 wide, the row would run 48, 88, 128.
        place.x += button->getButtonWidth();
    }
}
