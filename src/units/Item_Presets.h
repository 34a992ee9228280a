#pragma once

#include "units/ActionRow.h"

/// What each family of items has in common. A preset words its help line from the amounts of its row.
namespace DB_Items {

/// Potions: HP for one, HP for all, MP, and a percentage of both.
ActionRow::Preset cHPOT, cHAPOT, cMPOT, cHMPOT;
ActionRow::Preset cREVIVE;
/// Cures the first status of the row, which gives it as removed.
ActionRow::Preset cSTATUS;
/// Hits as hard as the pet does at this moment.
ActionRow::Preset cPET;
ActionRow::Preset cSTAT, cFLASK, cFISH;
/// Bombs by level: at one enemy, at all, and five times at random.
ActionRow::Preset cBOMB1, cBOMB2, cBOMB3;
/// What is never used by itself: upgrade material, fishing poles, ingredients, mercenary coupons and upgrades.
ActionRow::Preset cUP, cFISHPOLE, cING, cTOWER, cTOWERUP;

} // namespace DB_Items
