/*
 * Builds the pet out of the part pictures that the party has chosen, in separate layers for the
 * base, the hat and the hand, so that each can bob by its own amount. The bobbing is a set of
 * tweens that restarts itself in the other direction when it ends. Icons are made by stamping a
 * drawing, scaled and shifted by its slot's framing, into a small image.
 */
#include "minigames/pet/screens/Game_Pet.h"

#include "core/Game_Hero_Data.h"
#include "core/Game_System.h"
#include "runtime/Trace.h"
#include "runtime/display/Image.h"
#include "runtime/display/Picture.h"

namespace {

constexpr double SWING_SECONDS = 0.5;
constexpr double ICON_SIZE = 64;

/// How a drawing is brought to the middle of an icon.
struct Framing {
    double scale;
    Point shift{};
};

/// By slot. The whole pet is framed like its body.
constexpr Framing framings[DB_Pet::NUM_SLOTS] = {{0.25, {0, 6}}, {0.3}, {0.3}, {0.3, {0, 32}}, {0.3, {30, 6}}};

Ref<Node> iconOf(const Node& drawing, DB_Pet::Slot slot) {
    const auto [scale, shift] = framings[slot];
    auto icon = make<Image>(ICON_SIZE, ICON_SIZE);
    // A hat is placed at (32, 32) + (0, 32) = (32, 64), at 0.3 of its size.
    icon->stamp(drawing, Matrix::placement(Point{ICON_SIZE / 2, ICON_SIZE / 2} + shift, scale, scale));
    return icon;
}

void dress(Node& layer, DB_Pet::Slot slot) {
    const std::string name = DB_Pet::partPicture(slot, party().getArrPet().at(slot));
    // A missing picture costs the pet only that part and leaves a trace.
    if (Picture::exists(name))
        layer.add<Picture>(name);
    else
        trace(name + " class not found!");
}

} // namespace

Game_Pet::Game_Pet() : myBase(add<Node>()), myHat(add<Node>()), myHand(add<Node>()) {
    for (const DB_Pet::Slot slot : {DB_Pet::BODY, DB_Pet::MOUTH, DB_Pet::EYES})
        dress(*myBase, slot);
    dress(*myHat, DB_Pet::HAT);
    dress(*myHand, DB_Pet::ACCESSORY);
}

void Game_Pet::swing(bool back) {
    const auto move = [this, back](Node& part, double Node::*property, double rest, double squashed) {
        // Going back swaps the two ends, so each swing starts where the last one stopped: the base
        // goes from 0 to 8, then from 8 to 0.
        return tween(part, property, back ? squashed : rest, back ? rest : squashed, SWING_SECONDS);
    };
    move(*myBase, &Node::y, 0, 8);
    move(*myBase, &Node::scaleX, 1, 1.1);
    move(*myBase, &Node::scaleY, 1, 0.9);
    move(*myHat, &Node::y, 0, 10);
    // All the tweens last equally long, so one continuation serves for all. One on each would
    // start several swings at once.
    move(*myHand, &Node::y, 0, 5).then([this, back] { swing(!back); });
}

Ref<Node> Game_Pet::iconize() {
    // A fresh pet that was never set swinging, so the icon shows it at rest.
    return iconOf(*make<Game_Pet>(), DB_Pet::BODY);
}

Ref<Node> Game_Pet::partIcon(DB_Pet::Slot slot, int number) {
    const std::string name = DB_Pet::partPicture(slot, number);
    if (!Picture::exists(name))
        return make<Picture>("iconcskip");
    return iconOf(*make<Picture>(name), slot);
}
