#pragma once

#include "core/ObjectIds.h"
#include "enemies/EnemyIds.h"
#include "enemies/tables/Enemy_Table.h"
#include "minigames/cards/CardIds.h"
#include "units/ArmorIds.h"
#include "units/ElementIds.h"
#include "units/HeroIds.h"
#include "units/ItemIds.h"
#include "units/SpellIds.h"
#include "units/StatusIds.h"

/// The names in which the enemy tables are written. Statuses, items and armour share names with spells and enemies,
/// so they keep a prefix.
namespace Vocabulary {

using namespace DB_Enemy_Common;
using enum DB_Card::Id;
using enum DB_Element::Id;
using enum DB_Enemy::Family;
using enum DB_Enemy::Id;
using enum DB_Spells::Id;
using enum Game_Enemy::BossKind;
using enum Game_Unit::AttackType;

using Armor = DB_Armors::Id;
using Item = DB_Items::Id;
using Status = DB_StatusEffects::Id;
using Bonus = EnemyRow::Bonus;
using Stats = EnemyRow::Stats;

} // namespace Vocabulary
