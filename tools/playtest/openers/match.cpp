/*
 * Opens gem matches, as a stage of the map or bare, and plays them by pointer with the board's own
 * search for possible moves. The player has no strategy: it takes the move the search returns, and
 * looks at the board afresh before each action.
 */
#include "core/Game_Hero_Data.h"
#include "core/Game_System.h"
#include "minigames/match/screens/Scene_Match.h"
#include "playtest/Rig.h"
#include "ui/Screens.h"

namespace {

// The half puts the point in the middle of the cell: column 2 lies 2.5 cells right of the board's
// left edge.
Point centreOf(Gem_Grid::Cell cell) {
    return Match_Board::PLACE +
           Point{(cell.col + 0.5) * Game_Match::SIZE_GRID, (cell.row + 0.5) * Game_Match::SIZE_GRID};
}

/// Makes the first move that there is, by pointer, until the match is over or so many are made.
void play(Rig& rig, int moves) {
    constexpr Point RESET_BUTTON = {512, 416};
    // The board is looked up on every pass, since it can go away when the match ends; then the
    // loop stops with moves left over.
    for (Match_Board* board = nullptr; moves > 0 && (board = rig.find<Match_Board>());) {
        if (!board->started() || !board->game().takesClicks()) {
            rig.wait();
        } else if (const auto move = board->game().grid().lookForPossibles()) {
            // A move is two clicks, one on each of its cells. Only this branch uses up a move,
            // while waits and resets are free.
            rig.click(centreOf(move->first));
            rig.click(centreOf(move->second));
            --moves;
        } else {
            rig.click(RESET_BUTTON);
        }
    }
}

const Opener stageOf("gem-stage LEVEL [SIDE_QUEST]", [](Rig&, const Arguments& args) {
    // Levels count from 1 and their nodes follow one another, so level 3 is at MATCH1 + 2.
    const int node = DB_Map::MATCH1 + args.number(0) - 1;
    if (args.size() > 1)
        party().setSideQuest(args.number(1));
    party().setCurrMap(node);
    Game_System::sceneChange(*Screens::get().gemMatch(args.number(0), node));
});

/// A bare match: the only way to the modes 1 (trigger) and 2 (timer).
const Opener match("gem-match LEVEL MODE DIFFICULTY", [](Rig&, const Arguments& args) {
    // Mode and difficulty are cast as given, so they must be numbers of those enums.
    Game_System::sceneChange(*make<Scene_Match>(args.number(0), static_cast<DB_Match::Mode>(args.number(1)),
                                                static_cast<DB_Match::Difficulty>(args.number(2))));
});

const Opener moves("gem-moves COUNT", [](Rig& rig, const Arguments& args) { play(rig, args.number(0)); });

const BusyMoment busy("gem-match", [](Rig& rig) {
    rig.open("newgame");
    // After `newgame`, since a stage writes its side quest and node to the party.
    rig.open("gem-stage", {"5", std::to_string(DB_Events::SQ_MATCH9)});
    rig.click("Start");
    rig.wait(450);
    play(rig, 12);
});

const TableAssets assets("gem-match", [] {
    std::vector<std::string> names;
    for (const DB_Match::EnemyRow& enemy : DB_Match::enemies())
        names.emplace_back(enemy.clip);
    for (int level = 1; level <= DB_Match::NUM_LEVELS; ++level) {
        names.emplace_back(DB_Match::getBackground(level));
        names.emplace_back(DB_Match::getPlace(level));
    }
    return names;
});

} // namespace
