/*
 * Translates key names into the game's key ids and keeps two flags for each: pressed, which a
 * reader can use up, and held, which lasts until the key is released. Key events set the flags,
 * and game code polls them.
 */
#include "ui/Key.h"

#include "runtime/display/Stage.h"

#include <optional>

namespace {

struct KeyRow {
    Key::Id id;
    std::string_view label;
    std::string_view name;
    std::string_view otherName;
};

// Rows must stand in the order of Key::Id, because keyToString() uses the id as an index while
// keyNamed() searches by name.
constexpr KeyRow KEYS[] = {
    {Key::kMENU, "B", "B"},
    {Key::k1, "1", "1", "Keypad 1"},
    {Key::k2, "2", "2", "Keypad 2"},
    {Key::k3, "3", "3", "Keypad 3"},
    {Key::k4, "4", "4", "Keypad 4"},
    {Key::k5, "5", "5", "Keypad 5"},
    {Key::k6, "6", "6", "Keypad 6"},
    {Key::k7, "7", "7", "Keypad 7"},
    {Key::k8, "8", "8", "Keypad 8"},
    {Key::kLEFT, "LEFT", "Left", "A"},
    {Key::kRIGHT, "RIGHT", "Right", "D"},
    {Key::kUP, "UP", "Up", "W"},
    {Key::kDOWN, "DOWN", "Down", "S"},
    {Key::kOK, "OK", "Space"},
    {Key::kHELP, "", "F1"},
    {Key::kCANCEL, "ESC", "Escape", "Keypad 0"},
    {Key::kENTER, "", "Return"},
};

std::optional<Key::Id> keyNamed(std::string_view name) {
    for (const KeyRow& row : KEYS)
        if (!name.empty() && (row.name == name || row.otherName == name))
            return row.id;
    return std::nullopt;
}

} // namespace

// Uses up the press but leaves held set, so one stroke answers true once.
bool Key::getKeyPress(int key) {
    if (!getKeyDown(key))
        return false;
    pressed[key] = false;
    return true;
}

bool Key::getKeyDown(int key) {
    return key >= 0 && key < COUNT && pressed[key];
}

std::string Key::keyToString(int key) {
    return key >= 0 && key < COUNT ? std::string(KEYS[key].label) : "";
}

double Key::getMouseX() {
    return stage().pointer().x;
}

double Key::getMouseY() {
    return stage().pointer().y;
}

Stage& Key::getStage() {
    return stage();
}

void Key::refocusStage() {
    stage().giveKeyboardTo(nullptr);
}

void Key::keyPressed(std::string_view name) {
    // Repeats that arrive while the key is down are ignored; without the held check they would
    // revive a press already used up.
    if (const auto key = keyNamed(name); key && !held[*key])
        pressed[*key] = held[*key] = true;
}

void Key::keyReleased(std::string_view name) {
    if (const auto key = keyNamed(name))
        pressed[*key] = held[*key] = false;
}
