#pragma once

#include "minigames/defence/units/Game_Rts_Char.h"

/// A Summoner's minion, which walks out to meet the enemy.
class Game_Rts_Summon : public Game_Rts_Char {};
