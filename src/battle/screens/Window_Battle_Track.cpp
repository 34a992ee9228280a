#include "battle/screens/Window_Battle_Track.h"

#include "battle/Battle_Field.h"
#include "runtime/display/Picture.h"
#include "ui/Window_Text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double TIME_XOFF = 48;
constexpr double TIME_YOFF = 80;
constexpr double TIME_HEIGHT = 256;
constexpr double ENEMY_X = 24;
constexpr double OFF_SCREEN = -480;
constexpr double GONE = -640;
/// Hero markers that are no further apart than this step aside by as much.
constexpr double SPREAD = 16;

// Within a marker.
constexpr Rect HERO_FACE = {13, -16, 32, 32};
constexpr Rect ENEMY_BODY = {-20, -24, Game_Unit::ATB_ENEMY_WIDTH, Game_Unit::ATB_ENEMY_HEIGHT};
constexpr Point ENEMY_NUMBER = {-16, 0};
/// Between the numbers of enemies that stand close: their letters reach a pixel beyond their boxes.
constexpr double NUMBER_GAP = 2;

/// Adds a still of a clip, as large as fits the box and in the middle of it.
void addFitted(Node& marker, std::string_view name, const Rect& box) {
    // A figure's own picture spares six small copies of its idle motion.
    marker.add<Picture>(name)->fitInto(box);
}

/// Adds a still of a clip drawn to fill the box, whatever its own shape.
void addStretched(Node& marker, std::string_view name, const Rect& box) {
    const auto still = marker.add<Picture>(name);
    const Rect body = still->bounds();
    still->scaleX = box.width / body.width;
    still->scaleY = box.height / body.height;
    still->moveTo(box.x - body.x * still->scaleX, box.y - body.y * still->scaleY);
}

double heightOf(const Game_Unit& unit) {
    const double filled = std::clamp(static_cast<double>(unit.getTurnCounter()) / Game_Unit::TURN, 0.0, 1.0);
    return TIME_YOFF + TIME_HEIGHT - TIME_HEIGHT * filled;
}

} // namespace

Window_Battle_Track::Window_Battle_Track(const Battle_Field& field)
    : myField(field), mcTime(add<Clip>("mcBarTime", TIME_XOFF, TIME_YOFF)) {
    takesPointer = false;
    for (const auto& hero : field.heroes()) {
        mcATB.push_back(make<Clip>("mcATBArrowHero", TIME_XOFF, OFF_SCREEN));
        addFitted(*mcATB.back(), hero->getATBGraphic(), HERO_FACE);
        // The first hero lies on top.
        addChildAt(*mcATB.back(), 1);
    }
    txtENATB.resize(field.enemies().size());
    for (const Game_Enemy& enemy : field.enemies()) {
        mcENATB.push_back(add<Clip>("mcATBArrowEnemy", ENEMY_X, OFF_SCREEN));
        dressMarker(enemy);
    }
    setBarTime(1);
}

void Window_Battle_Track::dressMarker(const Game_Unit& enemy) {
    const int index = myField.indexOf(enemy);
    Clip& marker = *mcENATB[index];
    marker.removeAllChildren();
    addStretched(marker, enemy.getATBGraphic(), ENEMY_BODY);
    txtENATB[index] = marker.add<Window_Text>(std::to_string(index + 1), ENEMY_NUMBER.x, ENEMY_NUMBER.y);
    spaceNumbers();
}

void Window_Battle_Track::showCounters() {
    for (std::size_t i = 0; i < mcATB.size(); ++i) {
        const Game_Hero& hero = *myField.heroes()[i];
        mcATB[i]->y = hero.isDead() ? TIME_YOFF + mcTime->height() : heightOf(hero);
    }
    for (std::size_t i = 0; i < mcENATB.size(); ++i) {
        const Game_Enemy& enemy = myField.enemies()[i];
        mcENATB[i]->y = enemy.isDead() ? GONE : heightOf(enemy);
    }
    tidyATB();
    spaceNumbers();
}

void Window_Battle_Track::tidyATB() {
    for (auto marker = mcATB.begin(); marker != mcATB.end(); ++marker) {
        const auto isNear = [&](const Ref<Clip>& other) { return std::abs(other->y - (*marker)->y) <= SPREAD; };
        (*marker)->x = TIME_XOFF + SPREAD * static_cast<double>(std::count_if(mcATB.begin(), marker, isNear));
    }
}

void Window_Battle_Track::spaceNumbers() {
    // Enemy markers are never spread, so where two stand close their numbers would be printed over each other. From the
    // top down, a number that would overlap the one above it moves down below it instead.
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < mcENATB.size(); ++i)
        if (txtENATB[i] && mcENATB[i]->y != GONE)
            order.push_back(i);
    std::ranges::stable_sort(order, {}, [this](std::size_t i) { return mcENATB[i]->y; });
    double free = -std::numeric_limits<double>::infinity();
    for (const std::size_t i : order) {
        Window_Text& number = *txtENATB[i];
        const double top = std::max(mcENATB[i]->y + ENEMY_NUMBER.y, free);
        number.y = top - mcENATB[i]->y;
        free = top + number.height() + NUMBER_GAP;
    }
}
