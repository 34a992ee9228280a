#pragma once

#include "minigames/snowboard/Ski_Run.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Shape.h"
#include "ui/Sprite_Layer.h"

/// Shows a run, in the run's own coordinates: the snow, the track cut into it, the rider and all in the way.
class Ski_Field : public Node {
public:
    /// Where the field begins on the screen.
    static constexpr double OFFSET = 160;

    explicit Ski_Field(const Ski_Run& run);

    void show(const Ski_Run& run);

private:
    class Sprite : public Clip {
    public:
        explicit Sprite(const Ski_Unit& unit);
        void show(const Ski_Unit& unit);
        void leave();

    private:
        Ski_Unit::Type myType;
    };

    struct TrailPoint {
        double x;
        double distance;
        bool onSnow;
    };

    void showRider(const Ski_Run& run);
    void showTrail(const Ski_Run& run, double scrolled);

    Ref<Node> myGround;
    Ref<Shape> myTrail;
    Ref<Sprite_Layer<Sprite>> myUnits;
    Ref<Clip> mySpray;
    Ref<Clip> myRider;
    Ref<Clip> myJumper;
    std::vector<TrailPoint> myTrailPoints;
    double mySpeedBefore = 0;
};
