/*
 * Holds a string and a style, and lays them out only when a size, a hit or a drawing asks.
 * Whatever changes the string or the style must drop myLayout, or the old layout goes on being
 * used. Typing and erasing decode the string to whole characters, change those and pass the result
 * to edit(), which announces a real change.
 */
#include "runtime/display/Text.h"

#include "runtime/display/DrawList.h"
#include "runtime/display/Stage.h"
#include "runtime/text/Font.h"
#include "runtime/text/Utf8.h"

namespace {
constexpr double CARET_WIDTH = 1.5;
constexpr double CARET_PERIOD = 1000;
constexpr Rgb SELECTION_COLOUR = 0x4f62b8;
} // namespace

Text::Text(std::string_view content, double posX, double posY) : myText(content) {
    moveTo(posX, posY);
    takesPointer = false;
}

void Text::setText(std::string_view content) {
    if (content != myText) {
        myText = content;
        myLayout.reset();
    }
}

void Text::setBox(double boxWidth, double boxHeight) {
    restyle(&TextStyle::width, boxWidth);
    restyle(&TextStyle::height, boxHeight);
}

void Text::makeEditable(int maxCharacters, std::string_view allowed) {
    myMaxCharacters = maxCharacters;
    myAllowed = decodeUtf8(allowed);
    takesPointer = true;
    stage().giveKeyboardTo(this);
}

void Text::type(std::string_view typed) {
    std::u32string characters = decodeUtf8(myText);
    for (const char32_t character : decodeUtf8(typed)) {
        // Without an allowed set, control characters such as a line break are refused, and so is
        // what the font lacks.
        const bool welcome = myAllowed.empty() ? character >= U' ' && Font::get().has(character)
                                               : myAllowed.find(character) != std::u32string::npos;
        // Only the first welcome character replaces a selection: with "abc" marked, typing "xy"
        // clears at x and then appends y. A refused character leaves the mark in place.
        if (welcome && std::exchange(myAllSelected, false))
            characters.clear();
        if (welcome && characters.size() < myMaxCharacters)
            characters += character;
    }
    edit(characters);
}

void Text::eraseLast() {
    // With everything marked, erasing starts from an empty string and so removes the whole text.
    std::u32string characters = decodeUtf8(std::exchange(myAllSelected, false) ? "" : myText);
    if (!characters.empty())
        characters.pop_back();
    edit(characters);
}

void Text::edit(const std::u32string& characters) {
    if (const std::string edited = encodeUtf8(characters); edited != myText) {
        setText(edited);
        dispatch(Changed);
    }
}

const TextLayout& Text::layout() const {
    if (!myLayout)
        myLayout = std::make_shared<TextLayout>(myText, myStyle);
    return *myLayout;
}

void Text::drawOwn(DrawList& list, const DrawState& state) const {
    const TextLayout& laid = layout();
    const bool typing = editable() && stage().keyboardHolder() == this;
    if (typing && myAllSelected)
        list.addFill(state, {laid.ink.x - 2, laid.ink.y, laid.ink.width + 4, laid.ink.height}, SELECTION_COLOUR);
    // The call to layout() above has made sure that myLayout is filled.
    if (!laid.glyphs.empty())
        list.add({.kind = DrawCommand::Kind::Text, .state = state, .area = laid.drawn, .text = myLayout});
    // The caret shows in the first half of each period: at a game time of 1300 the remainder is
    // 300, below 500, so it is drawn; at 1700 it is not.
    if (typing && !myAllSelected && std::fmod(gameTime(), CARET_PERIOD) < CARET_PERIOD / 2)
        list.addFill(state, {laid.end.x + 1, laid.end.y, CARET_WIDTH, myStyle.size * Font::LINE_HEIGHT}, 0xffffff);
}
