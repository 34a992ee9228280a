/*
 * Shared helpers for chance, rounding, plane geometry and clock text, which keep no state of their
 * own, together with the default options, which are written straight into Game_System.
 */
#include "core/DB_Data.h"

#include "core/Game_Object.h"
#include "core/Game_System.h"
#include "core/ObjectIds.h"
#include "runtime/Random.h"
#include "units/Game_Unit.h"

#include <cmath>
#include <numbers>

namespace {

std::string twoDigits(int number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

} // namespace

namespace DB_Data {

bool roll(double percent) {
    return Random::next() * 100 <= percent;
}

int round(double value) {
    return static_cast<int>(std::floor(value + 0.5));
}

int dist(double x1, double y1, double x2, double y2) {
    const double dx = x1 - x2;
    const double dy = y1 - y2;
    return round(std::sqrt(dx * dx + dy * dy));
}

// dy is taken the other way round from dx because y grows downwards on screen. A first point 10
// left of and 10 above the second gives atan(-1), or -45, and then 135. A direction barely below
// the right rounds to 360, not 0.
int calAngle(double x1, double y1, double x2, double y2) {
    const double dx = x1 - x2;
    const double dy = y2 - y1;
    if (dx == 0 && dy == 0)
        return 0;
    if (dx == 0)
        return dy > 0 ? 90 : 270;
    const int angle = round(std::atan(dy / dx) * 180 / std::numbers::pi);
    if (dx < 0)
        return angle + 180;
    return dy < 0 ? angle + 360 : angle;
}

int pxToGrid(double pixels) {
    // Rounds down rather than towards zero, so pixel -1 falls in tile -1 and not in tile 0.
    return static_cast<int>(std::floor(pixels / GRID));
}

std::string parseTime(double time) {
    // Rounding comes first, so that 995 ms carry into the seconds.
    const int hundredths = round(time / 10);
    // 59995 ms round to 6000 hundredths and read "01:00:00". Minutes are not carried into hours.
    const int seconds = hundredths / 100;
    return twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60) + ":" + twoDigits(hundredths % 100);
}

bool itemMaster(const Game_Object& spell, const Game_Unit& unit) {
    return spell.getType() != DB_Object::tSPELL && unit.hasStatus(DB_StatusEffects::ITEMPLUS);
}

void init() {
    initOptions();
}

void initOptions() {
    Game_System::_opVolMus = 80;
    Game_System::_opVolSnd = 100;
    Game_System::_opVolVce = 100;
    Game_System::opMsgSpd = 3;
    Game_System::opEffects = 1;
    Game_System::opResolution = 0;
    Game_System::opCamera = 0;
    Game_System::opZoom = 0;
}

} // namespace DB_Data
