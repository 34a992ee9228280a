#include "core/screens/Window_Links.h"

#include "core/DB_Links.h"
#include "core/Game_System.h"
#include "runtime/display/Picture.h"

namespace {

constexpr Point SMALL_ICON = {12, 1};
constexpr double SMALL_ICON_SCALE = 0.625;

Ref<Window_Button> buttonFor(const Window_Links::Link& link, Window_Button::Size size) {
    if (size != Window_Button::SMALL)
        return make<Window_Button>(link.label, 0, 0, size, link.icon);
    const auto button = make<Window_Button>("", 0, 0, size);
    const auto icon = make<Picture>(link.icon, SMALL_ICON.x, SMALL_ICON.y);
    icon->setScale(SMALL_ICON_SCALE);
    button->addIconMC(*icon);
    button->setDescription(link.label);
    return button;
}

} // namespace

Window_Links::Window_Links(std::span<const Link> links, Window_Button::Size size, int columns, Point place) {
    moveTo(place);
    for (const Link& link : links) {
        if (DB_Links::getLink(link.id).empty())
            continue;
        const auto [row, column] = std::div(static_cast<int>(children().size()), columns);
        const auto button = buttonFor(link, size);
        button->moveTo(column * button->getButtonWidth(), row * button->getButtonHeight());
        addChild(*button);
        listen(*button, Pointer::Click, [id = link.id] { Game_System::runLink(id); });
    }
}
