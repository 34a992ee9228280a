#pragma once

/// The ids of the elements, which index every table of resistances.
namespace DB_Element {

enum Id : int { NONE, FIRE, WATER, EARTH, WIND, PHYSICAL };

constexpr int NUM_ELEMENTS = 6;

// The cycle: what each element is weak to, and what it is strong against.
constexpr Id FIREWEAK = WATER;
constexpr Id FIRESTRONG = EARTH;
constexpr Id EARTHWEAK = FIRE;
constexpr Id EARTHSTRONG = WIND;
constexpr Id WINDWEAK = EARTH;
constexpr Id WINDSTRONG = WATER;
constexpr Id WATERWEAK = WIND;
constexpr Id WATERSTRONG = FIRE;

} // namespace DB_Element
