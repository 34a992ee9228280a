/*
 * Puts a fixed table of links and a CLOSE button on a single page; the links stay as they are
 * until the button retires the clip, so nothing has to be remembered between clicks.
 */
#include "core/screens/cSupport.h"

#include "core/DB_Links.h"
#include "core/screens/Window_Links.h"
#include "ui/Window_Button.h"

namespace {

using namespace DB_Links;

constexpr Point EXIT_BUTTON = {624, 349};

constexpr Window_Links::Link links[] = {
    {BUY, "STORE"},
    {TWITTER, "NEWS", "link-message"},
    {FACEBOOK, "FANS", "link-social"},
    {GREENLIGHT, "VOTE"},
    {SOUNDTRACK, "MUSIC"},
    {SPONSOR, "PORTAL", "link-portal"},
    {WALKTHROUGH, "GUIDE"},
};

} // namespace

cSupport::cSupport() : Clip("cSupport") {
    add<Window_Links>(links);
    listen(*add<Window_Button>("CLOSE", EXIT_BUTTON.x, EXIT_BUTTON.y), Pointer::Click, [this] { retire(); });
}
