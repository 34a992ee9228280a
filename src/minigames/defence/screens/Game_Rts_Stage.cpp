/*
 * Keeps a figure for each unit on the field, in a map keyed by the unit's address. An entered call
 * adds the figure, left or fell takes it out, and in between update, select and acted find it by
 * the same key. The show methods leave the map alone and only add texts and clips on top. Clicks
 * on a mercenary go out as TowerClicked.
 */
#include "minigames/defence/screens/Game_Rts_Stage.h"

#include "minigames/defence/Game_Rts_Army.h"
#include "runtime/display/Picture.h"
#include "ui/Game_Battle_CombatText.h"
#include "ui/Game_Message_Float.h"

using namespace Rts_Grid;

namespace {

constexpr Point GIFT_MESSAGE = {336, 192};

void floatText(Node& layer, const std::string& text, Unit_View::TextKind kind, Point at) {
    layer.add<Game_Battle_CombatText>(text, kind, at.x, at.y);
}

} // namespace

void Game_Rts_Stage::setGenericLevel(const Cells& grid) {
    // This layer lies over the units, and its texts and effects would otherwise catch clicks meant
    // for a mercenary.
    LayerSFX->takesPointer = false;
    LayerBG->add<Picture>("rtsLevel01");

    // Each call covers the whole grid before the next begins, so the order of the calls below is
    // the order of stacking.
    const auto lay = [&](Cell kind, std::string_view name) {
        for (const Vec2i cell : cellsWhere([&](Vec2i at) { return grid[at.x][at.y] == kind; })) {
            const auto tile = LayerBG->add<Clip>(name);
            tile->moveTo(gridToPixel(cell));
            // Neighbours get different boulders, and ripples that are out of step.
            const int frame = 1 + (cell.x * 19 + cell.y * 35) % tile->totalFrames();
            // Walls stay on their frame, while water plays on from it. Frames count from 1: cell
            // (2, 1) with a clip of 10 frames gets 1 + 73 % 10 = 4.
            kind == WALL ? tile->gotoAndStop(frame) : tile->gotoAndPlay(frame);
        }
    };
    // All the banks lie under all the water, so that adjoining cells run together into one pond.
    lay(RIVER, "rts-river-bank");
    lay(RIVER, "rts-river-edge");
    lay(RIVER, "mcRtsRiver_1x1");
    lay(WALL, "mcRtsWall_1x1");
}

void Game_Rts_Stage::update() {
    for (const auto& [unit, figure] : myFigures)
        figure->update();
    // Only after all have moved, so that the drawing order fits their new places.
    LayerUnit->sortByDepth();
}

void Game_Rts_Stage::select(const Game_Rts_Tower& tower, bool selected) {
    if (const auto found = myFigures.find(&tower); found != myFigures.end())
        found->second->select(selected);
}

// The type named by the caller picks the figure's constructor: Game_Rts_Char makes a fighter with
// a hit area and gaits, Game_Rts_Unit a shot that merely moves.
template <class Unit>
Game_Rts_Figure& Game_Rts_Stage::addFigure(const std::shared_ptr<const Unit>& unit) {
    return *(myFigures[unit.get()] = LayerUnit->add<Game_Rts_Figure>(unit));
}

Ref<Game_Rts_Figure> Game_Rts_Stage::takeFigure(const Game_Rts_Unit& unit) {
    // The unit has to be on the stage: for an unknown key extract returns an empty node, which has
    // no mapped value.
    return myFigures.extract(&unit).mapped();
}

void Game_Rts_Stage::entered(const std::shared_ptr<Game_Rts_Tower>& tower) {
    Game_Rts_Figure& figure = addFigure<Game_Rts_Char>(tower);
    figure.handCursor = true;
    figure.listen(figure, Pointer::Click, [this, tower] { dispatch(TowerClicked, tower); });
}

void Game_Rts_Stage::entered(const std::shared_ptr<Game_Rts_Enemy>& enemy) {
    addFigure<Game_Rts_Char>(enemy);
}

void Game_Rts_Stage::entered(const std::shared_ptr<Game_Rts_Summon>& minion) {
    Game_Rts_Figure& figure = addFigure<Game_Rts_Char>(minion);
    // Nothing listens for clicks on a minion, so it lets them through to a mercenary behind it.
    figure.takesPointer = false;
    figure.turnAround();
}

void Game_Rts_Stage::entered(const std::shared_ptr<Game_Rts_Projectile>& shot) {
    addFigure<Game_Rts_Unit>(shot).takesPointer = false;
}

void Game_Rts_Stage::left(const Game_Rts_Unit& unit) {
    takeFigure(unit)->retire();
}

void Game_Rts_Stage::fell(const Game_Rts_Tower& tower) {
    // Once out of the map, the figure gets no more updates that could break into its death
    // animation.
    takeFigure(tower)->animDEATH();
}

void Game_Rts_Stage::acted(const Game_Rts_Char& unit) {
    // Unlike select, this expects the unit to be present; at throws if it is not.
    myFigures.at(&unit)->animAttack();
}

void Game_Rts_Stage::showDamage(Point at, int amount) {
    floatText(*LayerSFX, std::to_string(amount), Unit_View::HPLOSS, at);
}

void Game_Rts_Stage::showHealing(Point at, int amount) {
    floatText(*LayerSFX, std::to_string(amount), Unit_View::HPGAIN, at);
}

void Game_Rts_Stage::showMinedGold(Point at, int amount) {
    floatText(*LayerSFX, std::to_string(amount) + "g", Unit_View::HPGAIN, at);
}

void Game_Rts_Stage::showBounty(Point at, int amount) {
    // Added to the stage itself, after its four layers, so the bounty shows even over the windows.
    floatText(*this, std::to_string(amount) + "g", Unit_View::HPGAIN, at);
}

void Game_Rts_Stage::showGift(int amount) {
    LayerSFX->add<Game_Message_Float>("Received " + std::to_string(amount) + " Gold", GIFT_MESSAGE.x, GIFT_MESSAGE.y);
}

void Game_Rts_Stage::showEffect(Point at, std::string_view clip) {
    LayerSFX->add<Clip>(clip, at.x, at.y);
}
