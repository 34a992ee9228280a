/*
 * Steps through the clip's frames with NEXT, shows the links that belong to each, and retires the
 * clip when NEXT is clicked on the last frame.
 */
#include "core/screens/cCredits.h"

#include "core/DB_Links.h"
#include "core/screens/Window_Links.h"
#include "ui/Window_Button.h"

namespace {

using namespace DB_Links;
using Link = Window_Links::Link;

constexpr Point NEXT_BUTTON = {624, 349};

constexpr Link firstPage[] = {
    {ME, "AUTHOR"},
    {TOBRIN1, "MUSIC"},
    {TOBRIN2, "MUSIC", "link-social"},
    {FELDANE, "HELP", "link-message"},
    {FACEBOOK, "FANS", "link-social"},
    {TWITTER, "NEWS", "link-message"},
};

constexpr Link secondPage[] = {
    {QUIMSY1, "VOICE 1", "link-video"},
    {QUIMSY2, "VOICE 1"},
    {VESSA1, "VOICE 2", "link-social"},
    {VESSA2, "VOICE 2", "link-portal"},
    {LIRRA1, "VOICE 3"},
    {LIRRA2, "VOICE 3", "link-video"},
    {QUOR, "PORTAL"},
    {MARQUEE, "GAMES"},
};

// Indexed by frame less one, so the order must follow the clip's frames. The third page has no
// links.
constexpr std::span<const Link> pages[] = {firstPage, secondPage, {}};

} // namespace

cCredits::cCredits() : Clip("cCredits") {
    const auto bNext = add<Window_Button>("NEXT", NEXT_BUTTON.x, NEXT_BUTTON.y);
    listen(*bNext, Pointer::Click, [this] { runNext(); });
    showLinks();
}

void cCredits::showLinks() {
    // Without this the last page's links would stay beneath the new ones.
    if (wLinks)
        wLinks->retire();
    wLinks = add<Window_Links>(pages[currentFrame() - 1]);
}

void cCredits::runNext() {
    if (onLastFrame())
        return retire();
    // The frame must change first, because showLinks() picks its page by currentFrame().
    gotoAndStop(currentFrame() + 1);
    showLinks();
}
