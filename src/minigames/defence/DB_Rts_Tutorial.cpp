/*
 * Keeps the tutorial's messages in a constant table and hands them out by id as copies. The level
 * queues name these ids and set the timing, so a step here says only what is shown, where the
 * arrow points, whether hiring is locked and which click is awaited.
 */
#include "minigames/defence/DB_Rts.h"

#include "core/Id_List.h"

namespace DB_Rts {
namespace {

using enum Game_Rts_Step::Hiring;
using enum Game_Rts_Step::Wait;

// Shared by two steps, TU_TUT04 and TU_TUT11, so moving it moves both arrows.
constexpr Point FIRST_BUTTON = {48, 368};
constexpr Point HIRING_CELLS = {608, 144};

// clang-format off
constexpr Game_Rts_Step steps[] = {
    {.id = TU_TUT01, .message = "HEY THERE!", .hiring = LOCKED},
    {.id = TU_TUT02, .message = "THE OBJECTIVE IS TO HIRE MERCENARIES", .hiring = LOCKED},
    {.id = TU_TUT03, .message = "AND PREVENT ENEMIES FROM REACHING THE BASE", .hiring = LOCKED},
    {.id = TU_TUT04, .message = "CLICK ON A UNIT TO HIRE A MERCENARY", .hiring = UNLOCKED, .waitsFor = HIRING_BAR, .arrow = FIRST_BUTTON},
    {.id = TU_TUT05, .message = "CLICK ON AN AREA TO PLACE IT", .hiring = LOCKED, .waitsFor = BUILD_AREA, .arrow = HIRING_CELLS},
    {.id = TU_TUT06, .message = "YOU CAN ISSUE ORDERS TO EACH UNIT BY CLICKING ON A UNIT", .hiring = LOCKED},
    {.id = TU_TUT07, .message = "CLICK ON A UNIT", .hiring = UNLOCKED, .waitsFor = UNIT},
    {.id = TU_TUT08, .message = "YOU CAN CHOOSE TO MOVE THE UNIT AROUND"},
    {.id = TU_TUT09, .message = "OR UPGRADE IT"},
    {.id = TU_TUT10, .message = "DONT LET THE ENEMIES PASS THROUGH!"},
    {.id = TU_TUT11, .message = "MINERS PROVIDE YOU WITH EXTRA INCOME.", .arrow = FIRST_BUTTON},
    {.id = TU_TUT12, .message = "BE CAREFUL WHEN PLACING THEM BECAUSE THEY DO NOT ATTACK!"},
    {.id = TU_TUT13, .message = "THERE IS ALSO A LIMIT ON HOW MANY MINERS YOU CAN HIRE."},
};
// clang-format on

} // namespace

Game_Rts_Step getTutorial(int id) {
    const Game_Rts_Step* step = findRow(steps, id);
    // An unknown id gives a blank step: id -1, no message or arrow, hiring unchanged, and pauses()
    // is false, so it waits for no click.
    return step ? *step : Game_Rts_Step{};
}

} // namespace DB_Rts
