#pragma once

#include <string_view>
#include <vector>

/// Picks what one fighter calls out, and when it keeps quiet.
class Battle_Voice {
public:
    enum class Occasion { Attack, SAttack, Hit, Charge, UltCharge, ChargeOnly, Victory, Buff, Thank, Intro };

    /// Sounds by library name; empty for silence.
    struct Line {
        std::string_view first{};
        /// A companion's answer.
        std::string_view reply{};
    };

    /// Every sound that anyone can say.
    static std::vector<std::string_view> allLines();

    /// An id that is no hero's never speaks.
    explicit Battle_Voice(int heroID) : myHeroID(heroID) {}

    Line choose(Occasion occasion);

private:
    Line chooseIntro();

    int myHeroID;
    /// Whoever has called out during the wind-up does not call out again as the blow lands.
    bool vChargeFlag = false;
};
