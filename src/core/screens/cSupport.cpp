#include "core/screens/cSupport.h"

#include "core/DB_Links.h"
#include "core/screens/Window_Links.h"

namespace {

using namespace DB_Links;

constexpr Point EXIT_BUTTON = {624, 349};
constexpr Point LINKS = {112, 112};
constexpr int LINK_COLUMNS = 3;

constexpr Window_Links::Link links[] = {
    {BUY, "Store"},
    {TWITTER, "News"},
    {FACEBOOK, "Fan Page"},
    {GREENLIGHT, "Vote"},
    {SOUNDTRACK, "Soundtrack"},
    {SPONSOR, "Sponsor"},
    {WALKTHROUGH, "Walkthrough"},
};

} // namespace

cSupport::cSupport() : Clip("cSupport") {
    add<Window_Links>(links, Window_Button::LARGE2, LINK_COLUMNS, LINKS);
    listen(*add<Window_Button>("CLOSE", EXIT_BUTTON.x, EXIT_BUTTON.y), Pointer::Click, [this] { retire(); });
}
