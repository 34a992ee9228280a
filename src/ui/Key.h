#pragma once

#include <bitset>
#include <string>

class Stage;

/// The pointer's position and a table of logical keys. The game is played by pointer alone: no keyboard feeds the
/// table, so every poll answers false and the screens' shortcuts stay silent.
class Key {
public:
    enum Id : int { kMENU, k1, k2, k3, k4, k5, k6, k7, k8, kLEFT, kRIGHT, kUP, kDOWN, kOK, kHELP, kCANCEL, kENTER };

    Key() = delete;

    /// Whether the key has been pressed; asking uses the press up. A number that is no key answers false.
    static bool getKeyPress(int key);
    /// The same without using it up.
    static bool getKeyDown(int key);
    static std::string keyToString(int key);

    static double getMouseX();
    static double getMouseY();
    static Stage& getStage();
    static void refocusStage();

    /// Where a keyboard would come in, with a key's name: "B", "1", "Keypad 1", "F1", "Escape", "Left", "Space"...
    static void keyPressed(std::string_view name);
    static void keyReleased(std::string_view name);

private:
    static constexpr int COUNT = kENTER + 1;

    static inline std::bitset<COUNT> pressed;
    static inline std::bitset<COUNT> held;
};
