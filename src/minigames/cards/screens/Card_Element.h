#pragma once

#include "core/Id_List.h"
#include "units/ElementIds.h"

#include <string_view>

/// How an element looks at the card table.
struct Card_Element {
    struct Effect {
        std::string_view clip;
        double scale = 1;
    };

    int id;
    std::string_view icon;
    /// Lies behind a card's figure.
    std::string_view pattern;
    // What a winning card does to the loser.
    Effect plain;
    Effect doubled;

    /// One of the four that a card can have.
    static const Card_Element& of(int element) {
        static constexpr Card_Element looks[] = {
            {DB_Element::FIRE, "iconFire01", "cardFire", {"ef_fire1", 0.75}, {"ef_fire3", 1.5}},
            {DB_Element::WATER, "iconIce01", "cardWater", {"ef_ice1"}, {"ef_ice3", 2}},
            {DB_Element::WIND, "iconLightning01", "cardWind", {"ef_lightning1"}, {"ef_lightning3"}},
            {DB_Element::EARTH, "iconEarth01", "cardEarth", {"ef_earth1"}, {"ef_earth3", 1.5}},
        };
        return *findRow(looks, element);
    }
};
