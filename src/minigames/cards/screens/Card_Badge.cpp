/*
 * Shows one card value as a number that can be enlarged and doubled. The two settings are
 * independent, and the constructor applies both so that a new badge starts small, still and plain.
 */
#include "minigames/cards/screens/Card_Badge.h"

namespace {
constexpr Rect VALUE = {-12, -10, 24, 40};
constexpr double SELECTED_SCALE = 1.5;
constexpr Rgb DOUBLED_COLOUR = 0xffe96b;
} // namespace

Card_Badge::Card_Badge(std::string_view clip, int value, Point place, Point placeSelected)
    : Clip(clip), myValue(value), myPlace(place), myPlaceSelected(placeSelected),
      txtValue(add<Window_Text>("", VALUE, Window_Text::CENTER)) {
    select(false);
    setDoubled(false);
}

void Card_Badge::select(bool selected) {
    moveTo(selected ? myPlaceSelected : myPlace);
    setScale(selected ? SELECTED_SCALE : 1);
    if (selected)
        gotoAndPlay("blink");
    else
        gotoAndStop("off");
}

void Card_Badge::setDoubled(bool doubled) {
    // Doubles the stored value, not the shown one, so repeated calls still turn 5 into 10.
    txtValue->setText(doubled ? std::to_string(myValue * 2) + "\nx2" : std::to_string(myValue));
    txtValue->colour = doubled ? DOUBLED_COLOUR : 0xffffff;
}
