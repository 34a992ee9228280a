#include "core/DB_Links.h"

namespace DB_Links {

std::map<int, std::string>& settings() {
    // A link that is left empty has no button.
    static std::map<int, std::string> addresses = {
        {ME, ""},          // the author's site
        {SPONSOR, ""},     // the sponsoring portal
        {TOBRIN1, ""},     // the composer's site
        {TOBRIN2, ""},     // the composer's social page
        {FELDANE, ""},     // a contributor's microblog
        {QUIMSY1, ""},     // the first voice's video channel
        {QUIMSY2, ""},     // the first voice's site
        {VESSA1, ""},      // the second voice's social page
        {VESSA2, ""},      // the second voice's page on a game portal
        {LIRRA1, ""},      // the third voice's site
        {LIRRA2, ""},      // the third voice's video channel
        {FACEBOOK, ""},    // the game's social page
        {GREENLIGHT, ""},  // the game's vote page in a store
        {SOUNDTRACK, ""},  // the soundtrack in a music store
        {BUY, ""},         // the author's store
        {WALKTHROUGH, ""}, // the author's guide
        {TWITTER, ""},     // the game's microblog
        {MARQUEE, ""},     // a second portal, without a path
    };
    return addresses;
}

std::string getLink(int id) {
    if (id == QUOR)
        id = SPONSOR;
    const auto setting = settings().find(id);
    if (setting == settings().end())
        return {};

    // The system would open a file or start a program just as readily.
    const std::string& address = setting->second;
    if (!address.starts_with("http://") && !address.starts_with("https://"))
        return {};

    if (id == SPONSOR)
        return address + (address.find('?') == std::string::npos ? "?" : "&") + "haref=orvanta-2";
    if (id == MARQUEE)
        return address + (address.ends_with('/') ? "MoreGames" : "/MoreGames");
    return address;
}

} // namespace DB_Links
