#pragma once

/// The ids of everyone who can fight on the party's side. Saves store them.
namespace DB_Hero {

enum Id : int {
    HERO1 = 0,
    HERO2 = 1,
    HERO3 = 2,
    HERO4 = 3,

    // Guests
    ZOZIZU = 4,
    DEZEDA = 5,
    /// Zozizu again, later and stronger.
    ZOZIZU2 = 6,

    /// Never joins: the id only gives the enemy of that name her voice.
    RITA = 10,
};

} // namespace DB_Hero
