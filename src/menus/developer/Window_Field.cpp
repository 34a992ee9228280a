/*
 * Draws a bordered box with an editable text in it, and reads that text as a number on request.
 */
#include "menus/developer/Window_Field.h"

#include "runtime/display/Shape.h"

#include <charconv>

Window_Field::Window_Field(const Rect& box, int maxCharacters, std::string_view allowed) {
    add<Shape>(box, 0xffffff)->fill({box.x + 1, box.y + 1, box.width - 2, box.height - 2}, 0x000000);
    myText = add<Window_Text>("", box.x + 2, box.y + 2, box.width - 4, box.height - 4);
    myText->makeEditable(maxCharacters, allowed);
}

int Window_Field::number() const {
    const std::string& digits = myText->text();
    int value = 0;
    // Leaves value at 0 when there are no digits or the number is too big for an int, and throws
    // nothing.
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}
