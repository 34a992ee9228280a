#pragma once

#include <map>
#include <string>

/// The web pages that the credits and the support panel can open.
namespace DB_Links {

enum Id : int {
    ME = 0,
    SPONSOR = 1,
    TOBRIN1 = 2,
    TOBRIN2 = 3,
    FELDANE = 4,
    QUIMSY1 = 5,
    QUIMSY2 = 6,
    VESSA1 = 7,
    VESSA2 = 8,
    LIRRA1 = 9,
    LIRRA2 = 10,
    FACEBOOK = 11,
    GREENLIGHT = 12,
    SOUNDTRACK = 13,
    BUY = 14,
    WALKTHROUGH = 15,
    TWITTER = 16,
    QUOR = 20, ///< the same page as SPONSOR
    MARQUEE = 21,
};

/// The addresses, by id. They are set in DB_Links.cpp and nowhere else.
std::map<int, std::string>& settings();

/// The address to open. Empty for an id whose setting is missing or is no http or https address.
std::string getLink(int id);

} // namespace DB_Links
