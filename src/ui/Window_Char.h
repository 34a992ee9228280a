#pragma once

#include "runtime/display/Clip.h"
#include "ui/Window_Text.h"

#include <memory>

class Game_Hero;

/// A hero's status panel, put together from bars and numbers. A click anywhere on it is a click on the panel.
class Window_Char : public Node {
public:
    explicit Window_Char(std::shared_ptr<Game_Hero> hero);

    Game_Hero& getHero() const { return *dHero; }

    /// Redraws from the hero, and marks on the bar a change of HP that nobody has shown yet.
    void refreshHeroStats();

    // Each of these redraws as well.

    void turnOff() { turn("disabled"); }
    /// The hero may be picked.
    void turnOn() { turn("enabled"); }
    /// It is the hero's turn.
    void turnMeh() { turn("meh"); }

protected:
    void addBG(std::string_view clip, Point at = {});
    void addPortrait(std::string_view picture, Point at);
    /// Both bars have to be there before the panel is redrawn.
    void createHPBar(Point at);
    void createMPBar(Point at);
    void createAP(Point at);

private:
    struct Gauge {
        void show(int value, int percent) const;

        Ref<Clip> bar;
        Ref<Window_Text> number;
    };

    Gauge createGauge(std::string_view clip, std::string_view label, Point at, double labelY,
                      Window_Text::Format format);
    void turn(std::string_view label);

    std::shared_ptr<Game_Hero> dHero;
    Ref<Clip> mcBG;
    Gauge myHP;
    Gauge myMP;
    Ref<Window_Text> txtAP;
};
