#pragma once

#include "runtime/display/Clip.h"
#include "ui/Window_Text.h"

/// The attack or the defence in a card's top corner.
class Card_Badge : public Clip {
public:
    /// It grows away from its corner, so it has a second place.
    Card_Badge(std::string_view clip, int value, Point place, Point placeSelected);

    /// Large and blinking, for the value that counts this round.
    void select(bool selected);
    void setDoubled(bool doubled);

private:
    int myValue;
    Point myPlace;
    Point myPlaceSelected;
    Ref<Window_Text> txtValue;
};
