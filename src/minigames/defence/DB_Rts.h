#pragma once

#include "minigames/defence/Game_Rts_Level.h"
#include "minigames/defence/RtsIds.h"
#include "minigames/defence/units/Game_Rts_Enemy.h"
#include "minigames/defence/units/Game_Rts_Summon.h"
#include "minigames/defence/units/Game_Rts_Tower.h"

#include <optional>
#include <string>

/// A coupon: an item that improves a whole family of mercenaries.
struct Game_Rts_Upgrade {
    int price = 0;
    std::string_view description = {};
};

/// One message of the tutorial, and what it does to the field.
struct Game_Rts_Step {
    enum Hiring : int { UNCHANGED, LOCKED, UNLOCKED };
    enum Wait : int { NOTHING, HIRING_BAR, BUILD_AREA, UNIT };

    int id = -1;
    std::string_view message = {};
    Hiring hiring = UNCHANGED;
    Wait waitsFor = NOTHING; ///< the click that ends it
    std::optional<Point> arrow = {};

    bool pauses() const { return waitsFor != NOTHING; }
};

/// The tables of the mercenary defence. Asking for a unit that has no row is a mistake, and throws.
namespace DB_Rts {

/// How many Miners may stand on the field, without their coupon and with it.
constexpr int T_MAXFARMS = 3;
constexpr int T_MAXFARMSUP = 5;
constexpr double SELL_RATIO = 0.5;

/// `upgrades` holds coupons, and the tiers that may be reached. Those of the mercenary's family improve it.
Game_Rts_Tower getTower(int type, std::span<const int> upgrades = {});
/// Its name and, from the next line on, what its family does.
std::string getTowerInfo(int type);
std::string_view getTowerIcon(int type);
/// The coupon that the viewer shows for a mercenary's family, or NONE.
int getFirstCoupon(int type);
Game_Rts_Upgrade getUpgrade(int id);
constexpr bool isFarm(int id) {
    return id >= T_FARM01 && id <= T_FARM03;
}

Game_Rts_Enemy getEnemy(int type);
Game_Rts_Summon getSummon(int type);

/// Draws the random rows anew. An unknown id gives the first level.
Game_Rts_Level getLevel(int id);
Game_Rts_Step getTutorial(int id);

/// Between the corners, to the nearest pixel.
int distObj(const Game_Rts_Unit& a, const Game_Rts_Unit& b);

/// Every picture and clip that the unit tables name.
std::vector<std::string> assetNames();

} // namespace DB_Rts
