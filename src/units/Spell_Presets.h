#pragma once

#include "units/ActionRow.h"

/// What each family of spells has in common. A preset reads the element or the first status of its row.
namespace DB_Spells {

/// A weapon strike charged with an element.
ActionRow::Preset cELESTRIKE;
/// Element magic by tier, on one enemy and on all.
ActionRow::Preset cELE1, cELE2, cELE3, cELEA1, cELEA2, cELEA3;
/// A status for one target, and for a whole side.
ActionRow::Preset cBUFF, cBUFFA, cNERF, cNERFA;
ActionRow::Preset cHEAL, cREVIVE;
/// Copies of the enemies' two plain bombs.
ActionRow::Preset likeBurst, likeBurstAll;

// These draw when the record is built, so every hit and every target of one action shares the draw.

ActionRow::Preset drawElement;
/// One ailment, for the rest of the battle.
ActionRow::Preset drawAilment;
/// The whole of a single-target buff or nerf spell.
ActionRow::Preset drawBuffSpell, drawNerfSpell;
/// A nerf spell, and then an element for it.
ActionRow::Preset drawNerfAndElement;

} // namespace DB_Spells
