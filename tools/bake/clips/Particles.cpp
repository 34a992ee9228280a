/*
 * Works out the flights of an emitter's particles in advance and turns each into a layer, or
 * several where it wraps past the clip's end. One random sequence runs through all particles of
 * the layer, so the number and order of draws shape every flight. For each particle the colour is
 * drawn first, then fly steps position and velocity frame by frame, and fitKeys thins out the
 * poses.
 */
#include "bake/clips/Particles.h"

#include "bake/clips/Keys.h"
#include "runtime/Random.h"

namespace {

constexpr int MOST_PARTICLES = 1000;
constexpr double LONGEST_LIFE = 3000;
constexpr double USUAL_LIFE = 15;
// Multiplies the tolerances of the fit: a position may stray by 0.6 instead of 0.1.
constexpr double SLACK = 6;
constexpr double RADIANS = std::numbers::pi / 180;

class Emitter {
public:
    Emitter(const Value& layer, std::uint64_t seed)
        : myLayer(layer), myKeys(parseKeys(layer.find("keys"), 0, 100)), myRandom(seed) {}

    /// One particle's pose on each frame of its life.
    std::vector<Pose> fly() {
        // Adding 0.5 before the cast rounds, so that 12.6 gives 13. The clamp leaves at least one
        // frame, which fitKeys needs.
        const int life = static_cast<int>(std::clamp(draw("life", USUAL_LIFE) + 0.5, 1.0, LONGEST_LIFE));
        // Takes one draw either way, so that giving an angle does not shift the draws after it.
        const double angle = myLayer.find("angle") ? draw("angle") : 360 * myRandom.draw();
        const Point along{std::cos(angle * RADIANS), std::sin(angle * RADIANS)};
        const double radius = draw("radius");
        const double speed = draw("speed");
        const double gravity = draw("gravity");
        const double kept = 1 - draw("drag");
        const double scale = draw("scale", 1);
        const double rotation = draw("rot");
        const double spin = draw("spin");
        const bool aims = myLayer.find("aim") && myLayer.find("aim")->flag();

        // Braces are evaluated from left to right, which fixes x as drawn before y.
        Point position{draw("x") + along.x * radius, draw("y") + along.y * radius};
        Point velocity{along.x * speed, along.y * speed};
        double heading = angle;
        std::vector<Pose> poses;
        // The pose is taken before the step, so age 0 shows the starting place. With a speed of 10
        // and a drag of 0.1 the distances flown are 0, 10 and 19.
        for (int age = 0; age < life; ++age) {
            // Turning by the shorter way keeps the heading from leaping a full circle between two keys.
            if (velocity != Point{})
                heading += std::remainder(std::atan2(velocity.y, velocity.x) / RADIANS - heading, 360);
            // The keys count in percent of the life: a life of 4 reads them at 0, 25, 50 and 75,
            // and 100 falls just after the last frame.
            Pose& pose = poses.emplace_back(poseAt(myKeys, 100.0 * age / life));
            pose.x += position.x;
            pose.y += position.y;
            pose.scaleX *= scale;
            pose.scaleY *= scale;
            pose.rotation += rotation + spin * age + (aims ? heading : 0);
            position = position + velocity;
            velocity = {velocity.x * kept, velocity.y * kept + gravity};
        }
        return poses;
    }

    Rgb colour(Rgb otherwise) {
        // Drawn before the setting is looked at, so that adding a list of colours leaves the
        // flights as they were.
        const double chance = myRandom.draw();
        const Value* colours = myLayer.find("colour");
        if (!colours || colours->items.empty())
            return otherwise;
        return colours->items[static_cast<std::size_t>(chance * colours->items.size())].colour();
    }

private:
    /// Draws for a fixed setting too, so that turning one into a range leaves the others as they fell.
    double draw(std::string_view setting, double otherwise = 0) {
        const double chance = myRandom.draw();
        const Value* value = myLayer.find(setting);
        if (!value || value->kind == Value::Kind::Text)
            return value ? value->number() : otherwise;
        const Point range = value->point();
        // A setting of [10, 20] and a chance of 0.25 give 12.5.
        return std::lerp(range.x, range.y, chance);
    }

    const Value& myLayer;
    Keys myKeys;
    SeededRandom myRandom;
};

} // namespace

std::vector<LayerAsset> particleLayers(const Value& layer, const LayerAsset& model, int frameCount,
                                       std::uint64_t seed) {
    const int count = layer.find("count") ? layer.find("count")->whole(0, MOST_PARTICLES) : 1;
    const bool wraps = layer.find("wrap") && layer.find("wrap")->flag();
    Emitter emitter(layer, seed);
    std::vector<LayerAsset> layers;
    for (int i = 0; i < count; ++i) {
        LayerAsset particle = model;
        // Spreads the births evenly: 5 particles over frames 1 to 20 start at 1, 5, 9, 13 and 17.
        // The model's last frame limits births, not flights.
        particle.firstFrame += i * (model.lastFrame - model.firstFrame + 1) / count;
        particle.colour = emitter.colour(model.colour);
        std::vector<Pose> poses = emitter.fly();
        do {
            // In a clip of 20 frames, a particle born at 17 with a life of 10 fills 17 to 20. If
            // it wraps, the other six poses make a second layer on 1 to 6; otherwise they are
            // dropped.
            const int shown = std::min(static_cast<int>(poses.size()), frameCount - particle.firstFrame + 1);
            particle.lastFrame = particle.firstFrame + shown - 1;
            particle.keys = fitKeys({poses.begin(), poses.begin() + shown}, particle.firstFrame, SLACK);
            layers.push_back(particle);
            poses.erase(poses.begin(), poses.begin() + shown);
            particle.firstFrame = 1;
        } while (wraps && !poses.empty());
    }
    return layers;
}
