/*
 * Turns a piece's stats, guards and statuses into text, either as a flat list or as pairs of
 * values before and after an upgrade. Both lists get their guards from guardsOf(), which picks the
 * ones worth naming and folds a guard against all elements or all statuses into one entry. A Guard
 * records where a value is kept rather than the value itself, so changes() can read the same guard
 * from two pieces.
 */
#include "ui/Equipment_Text.h"

#include "units/Game_Equipment.h"
#include "units/Game_Unit.h"

#include <cstdio>

namespace Equipment_Text {
namespace {

/// A guard as it is named, and where a piece keeps its value.
struct Guard {
    std::string label;
    bool ofElement;
    int index;

    // A piece without the table counts as 0, so callers need no null check of their own.
    double valueIn(const Game_Equipment& piece) const {
        if (ofElement)
            return piece.getGuardElement() ? piece.getGuardElement()->at(index) : 0;
        return piece.getGuardStatus() ? piece.getGuardStatus()->at(index) : 0;
    }

    std::string percentIn(const Game_Equipment& piece) const {
        char text[32];
        // The %g format drops needless zeros: 20 gives "20%" and 12.5 gives "12.5%".
        std::snprintf(text, sizeof text, "%g%%", valueIn(piece));
        return text;
    }
};

std::string joined(std::string_view prefix, std::string_view name) {
    return std::string(prefix).append(name);
}

// A guard against all elements is read from the FIRE place, which speaks for the rest, and the
// loop then starts at PHYSICAL so that the elements numbered below it are not named again.
// Elements are listed when not zero, so -20 appears as a weakness; statuses are listed only above
// zero.
std::vector<Guard> guardsOf(const Game_Equipment& piece) {
    std::vector<Guard> guards;
    if (piece.isGuardAllElements())
        guards.push_back({"Resist Magic", true, DB_Element::FIRE});
    const int firstElement = piece.isGuardAllElements() ? DB_Element::PHYSICAL : DB_Element::NONE;
    for (int element = firstElement; element < DB_Element::NUM_ELEMENTS; ++element)
        if (Guard guard{joined("Resist ", DB_Element::getName(element)), true, element}; guard.valueIn(piece) != 0)
            guards.push_back(std::move(guard));

    // The value at index 0 speaks for all statuses, and returning here keeps them from being named
    // one by one.
    if (piece.isGuardAllStatus()) {
        guards.push_back({"Resist Status", false, 0});
        return guards;
    }
    for (int nerf = 0; nerf < DB_StatusEffects::NUM_NERF; ++nerf)
        if (Guard guard{joined("Resist ", DB_StatusEffects::getNerfName(nerf)), false, nerf}; guard.valueIn(piece) > 0)
            guards.push_back(std::move(guard));
    return guards;
}

} // namespace

Stats statsOf(const Game_Equipment& piece) {
    return {piece.getHP(), piece.getMP(), piece.getAttack(), piece.getMagic(), piece.getSpeed()};
}

Stats statsOf(const Game_Unit& unit) {
    return {unit.getMAXHP(), unit.getMAXMP(), unit.getAttack(), unit.getMagic(), unit.getSpeed()};
}

std::vector<std::string> specials(const Game_Equipment& piece) {
    std::vector<std::string> lines;
    for (const Guard& guard : guardsOf(piece))
        lines.push_back(guard.label + " " + guard.percentIn(piece));
    // Only statuses numbered below START_PASS get the "Init " prefix; the others go by their bare
    // name.
    for (const auto [status, duration] : piece.getAutoStatus())
        lines.push_back(
            joined(status < DB_StatusEffects::START_PASS ? "Init " : "", DB_StatusEffects::getName(status)));
    for (const auto [status, duration] : piece.getCritStatus())
        lines.push_back(joined("Low HP ", DB_StatusEffects::getName(status)));
    return lines;
}

std::vector<Change> changes(const Game_Equipment& before, const Game_Equipment& after) {
    std::vector<Change> list;
    const Stats was = statsOf(before);
    const Stats will = statsOf(after);
    // The upgraded piece decides what is listed: a stat that stays at 10 is shown as 10 and 10,
    // and one that ends at 0 is left out.
    for (std::size_t i = 0; i < will.size(); ++i)
        if (will[i] > 0)
            list.push_back({std::string(STAT_NAMES[i]), std::to_string(was[i]), std::to_string(will[i])});
    // Guards are taken from the upgraded piece, so one that the old piece lacks shows "0%" as its
    // earlier value.
    for (const Guard& guard : guardsOf(after)) {
        // Beside "Resist Magic" the physical guard is left out of this list, though specials()
        // still names it.
        const bool besideAllMagic =
            after.isGuardAllElements() && guard.ofElement && guard.index == DB_Element::PHYSICAL;
        if (!besideAllMagic)
            list.push_back({guard.label, guard.percentIn(before), guard.percentIn(after)});
    }
    return list;
}

} // namespace Equipment_Text
