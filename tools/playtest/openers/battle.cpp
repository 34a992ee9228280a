#include "battle/screens/Scene_Battle.h"
#include "core/Game_Hero_Data.h"
#include "enemies/DB_Enemy.h"
#include "enemies/DB_Enemy_Walkers.h"
#include "enemies/DB_Troops.h"
#include "playtest/Rig.h"
#include "units/DB_Spells.h"
#include "units/DB_Weapons.h"
#include "world/DB_Dungeon.h"
#include "world/DB_Room.h"

#include <optional>

namespace {

constexpr int LAST_ULTIMATE = 3;
/// Every weapon id lies below this.
constexpr int ID_BOUND = 1000;

void fight(int dungeon, int floor, std::vector<Game_Troop> troops) {
    if (troops.empty() || troops.size() > 6)
        throw PlaytestFailure("a troop has one to six enemies");
    const auto place = DB_Dungeon::generateDungeon(dungeon, floor, true); // filled, for the party to come back to
    if (!place)
        throw PlaytestFailure("there is no such floor");
    Game_System::sceneChange(*make<Scene_Battle>(Encounter{
        .troops = std::move(troops),
        .dungeon = dungeon,
        .floor = floor,
        .background = DB_Room::getBGBattle(place->getTile()),
        .music = DB_Dungeon::getBattleMusic(dungeon),
    }));
}

const Opener battle("battle ENEMY...", [](Rig&, const Arguments& args) {
    const std::vector<int> enemies = args.numbers();
    fight(DB_Map::CH1_FOREST1, 1, {enemies.begin(), enemies.end()});
});

const Opener battleIn("battle-in DUNGEON FLOOR TIER", [](Rig&, const Arguments& args) {
    fight(args.number(0), args.number(1), DB_Troops::getTroops(args.number(0), args.number(1), args.number(2)));
});

/// A weapon of the hero's kind that grants the last ultimate, as the last tier does.
std::optional<Game_Inventory> lastUltimateOf(int kind) {
    for (int id = 0; id < ID_BOUND; ++id)
        if (DB_Weapons::exists(id) && DB_Weapons::getWeapon(id, 1).getWeaponType() == kind &&
            DB_Weapons::getWeapon(id, 1).getLimit() == LAST_ULTIMATE)
            return Game_Inventory{id, 1};
    return std::nullopt;
}

/// Gives every hero the same stats, the ultimates, and any spells that are named. A hero gets its ultimates from a
/// weapon that grants them, which it wears on top of those stats; a guest, which wears what it has, gets them as such.
const Opener fighters("fighters HP POWER SPEED [SPELL...]", [](Rig&, const Arguments& args) {
    for (const auto& hero : Game_System::Hero) {
        hero->initHP(args.number(0));
        hero->initMP(args.number(0));
        hero->setStats(args.number(1), args.number(1), args.number(2));
        if (const auto weapon = lastUltimateOf(hero->getWeaponType()); weapon && !hero->isGuest())
            hero->equipWeapon(*weapon);
        else
            hero->setLimit(LAST_ULTIMATE);
        for (const int spell : args.rest(3).numbers())
            hero->learnSpell(spell);
    }
});

const BusyMoment melee("battle", [](Rig& rig) {
    rig.open("newgame");
    rig.open("fighters", {"900", "5", "30", std::to_string(DB_Spells::FIREALL2)});
    rig.leave([&] { rig.open("battle", {"0", "5", "6", "10", "11", "12"}); });
    for (int turn = 0; turn < 4; ++turn) {
        rig.until("Attack");
        rig.click("Skill");
        rig.click(DB_Spells::getSpell(DB_Spells::FIREALL2)->getName());
    }
    rig.until("Attack");
});

const TableAssets enemies("enemies", [] {
    std::vector<std::string> names;
    for (int id = 0; id <= DB_Enemy::NORM1_1; ++id) {
        if (const Game_Enemy enemy = *DB_Enemy::getEnemy(id); !enemy.getUnitName().empty()) {
            names.emplace_back(enemy.getBattlerGraphic());
            names.emplace_back(DB_Enemy::getWalker(id).clip);
        }
    }
    return names;
});

const TableAssets voices("voices", [] {
    const std::vector<std::string_view> lines = Battle_Voice::allLines();
    return std::vector<std::string>(lines.begin(), lines.end());
});

} // namespace
