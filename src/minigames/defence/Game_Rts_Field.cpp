/*
 * Runs one attempt at a level and carries out the player's orders. A tick feeds at most one queue
 * entry into the field, gives enemies, towers, projectiles and summons their turns in that order,
 * then looks for a breakthrough. Death and removal are separate steps: a unit killed by another
 * stays listed until its own next turn, when an enemy's bounty is paid or a farm's place is freed.
 * Orders change the same gold, farm count and tower list as the tick, and leave the checks of
 * price and limit to the caller.
 */
#include "minigames/defence/Game_Rts_Field.h"

#include "core/Id_List.h"
#include "minigames/defence/DB_Rts.h"

#include <algorithm>

using namespace Rts_Grid;

namespace {

constexpr int FIRST_MOVE_COLUMN = 2;
constexpr int LAST_MOVE_COLUMN = GRID_WIDTH - 2;
constexpr int FIRST_CARRIER_COLUMN = 4;
// Carriers draw from columns 4 to 9 and barrels from 0 to 11, so the right-hand neighbour that
// drawOpenCell looks at is still on the grid.
constexpr int CARRIER_COLUMNS = 6;
constexpr int BARREL_COLUMNS = GRID_WIDTH - 5;

/// Gives each unit its turn. One that goes is out of the list before the next acts.
template <class Unit>
void takeTurns(Game_Rts_Field& field, Game_Rts_Army::List<Unit>& units, bool (Game_Rts_Field::*turn)(Unit&)) {
    // An index survives a turn that appends to this very list, where an iterator might not. After
    // an erase it stays put: if B leaves A, B, C, then C slides into B's place and acts next.
    for (std::size_t i = 0; i < units.size();) {
        if ((field.*turn)(*units[i]))
            ++i;
        else
            units.erase(units.begin() + static_cast<long>(i));
    }
}

} // namespace

// Members are built in the order of their declaration: level has to come before myGround, which
// reads its grid, and myGround before myArmy, which keeps a reference to it.
Game_Rts_Field::Game_Rts_Field(Game_Rts_Level attempt, std::vector<int> towers, std::vector<int> upgrades,
                               Game_Rts_View& view)
    : myView(view), level(std::move(attempt)), myGround(level.arrGrid), myArmy(myGround, view),
      arrBuildTowers(std::move(towers)), arrUpgrades(std::move(upgrades)), myGold(level.startGold) {
    if (level.gameType == Game_Rts_Level::TYPE_BARREL)
        arrBuildTowers = {DB_Rts::T_BARREL01};
    else
        mergeLists();
    // Comes after mergeLists, because the level may lend the very upgrade that raises the limit.
    maxFarms = hasId(arrUpgrades, DB_Rts::UP_FARM01) ? DB_Rts::T_MAXFARMSUP : DB_Rts::T_MAXFARMS;
}

void Game_Rts_Field::mergeLists() {
    // T_FARM01 goes to the front and other types to the back: A, B brought along and B, T_FARM01,
    // C lent give T_FARM01, A, B, C.
    for (const int type : level.arrTowers)
        if (!hasId(arrBuildTowers, type))
            arrBuildTowers.insert(type == DB_Rts::T_FARM01 ? arrBuildTowers.begin() : arrBuildTowers.end(), type);
    for (const int id : level.arrUpgrades)
        addIdOnce(arrUpgrades, id);
}

void Game_Rts_Field::addGold(int amount) {
    myGold += amount;
    myView.purseChanged();
}

void Game_Rts_Field::payBounty(const Game_Rts_Unit& from, int amount) {
    addGold(amount);
    myView.showBounty(from.position, amount);
}

// The player's orders

int Game_Rts_Field::priceOf(int type) const {
    // Asks for the tower just as hire does, upgrades included, so the price quoted is the gold
    // that createTower takes.
    return DB_Rts::getTower(type, arrUpgrades).gold;
}

bool Game_Rts_Field::canHire(int type) const {
    return myGold >= priceOf(type) && (!DB_Rts::isFarm(type) || maxFarms > 0);
}

bool Game_Rts_Field::checkUpgrade(const Game_Rts_Tower& tower) const {
    return hasId(arrUpgrades, tower.upgrade);
}

bool Game_Rts_Field::buildable(Vec2i cell) const {
    // A mercenary holds a cell only while it stands exactly on its corner. The cell itself has to
    // lie on the grid, since the lookup is unchecked.
    const auto standsThere = [cell](const auto& tower) { return tower->position == gridToPixel(cell); };
    return myGround.at(cell) == BUILD && std::ranges::none_of(myArmy.arrTowers, standsThere);
}

bool Game_Rts_Field::movable(Vec2i cell) const {
    const auto goesThere = [cell](const auto& tower) { return tower->getGoalLoc() == cell; };
    // The column test comes first and keeps the lookup to columns 2 to 15; the row is left to the
    // caller. Goals count here, not positions, so a cell that someone merely passes is free.
    return cell.x >= FIRST_MOVE_COLUMN && cell.x <= LAST_MOVE_COLUMN &&
           (myGround.at(cell) == WALK || myGround.at(cell) == BUILD) &&
           std::ranges::none_of(myArmy.arrTowers, goesThere);
}

std::shared_ptr<Game_Rts_Tower> Game_Rts_Field::hire(int type, Vec2i cell) {
    Game_Rts_Tower tower = DB_Rts::getTower(type, arrUpgrades);
    tower.place(cell);
    return createTower(std::move(tower));
}

void Game_Rts_Field::upgrade(Game_Rts_Tower& tower) {
    if (tower.isDead())
        return;
    Game_Rts_Tower next = DB_Rts::getTower(tower.upgrade, arrUpgrades);
    next.place(pixelToGrid(tower.position));
    // place takes a whole cell, so the exact spot is put back afterwards; otherwise a mercenary
    // between two cells would jump.
    next.position = tower.position;
    next.setPath(tower.getPath());
    createTower(std::move(next));

    // createTower has already taken a place if the new tier is a farm. From a limit of 0, farm to
    // farm goes to -1 and back to 0 here.
    freeFarm(tower);
    // Looked up only now, because createTower may have moved the list's storage. The tower has to
    // be in the list, and the erase comes last since it may destroy what tower refers to.
    const auto old = std::ranges::find(myArmy.arrTowers, &tower, &std::shared_ptr<Game_Rts_Tower>::get);
    myView.left(tower);
    myArmy.arrTowers.erase(old);
}

void Game_Rts_Field::move(Game_Rts_Tower& tower, Vec2i cell) {
    tower.setPath(myGround.walk(pixelToGrid(tower.position), cell));
}

void Game_Rts_Field::sell(Game_Rts_Tower& tower) {
    if (tower.isDead())
        return;
    payBounty(tower, static_cast<int>(tower.gold * DB_Rts::SELL_RATIO));
    // Losing all its hp leaves the removal and the farm's place to runTower. The check above keeps
    // a second sale before that turn from paying again.
    tower.addHP(-tower.hp);
}

std::shared_ptr<Game_Rts_Tower> Game_Rts_Field::createTower(Game_Rts_Tower tower) {
    // Counted before addGold below, so that purseChanged already finds the new limit.
    if (DB_Rts::isFarm(tower.id))
        --maxFarms;
    auto hired = myArmy.enlist(myArmy.arrTowers, std::move(tower));
    // Starts the newcomer as if it had just struck, so it has to charge before its first action.
    hired->attacked();
    myView.acted(*hired);
    addGold(-hired->gold);
    return hired;
}

void Game_Rts_Field::freeFarm(const Game_Rts_Tower& tower) {
    if (DB_Rts::isFarm(tower.id)) {
        ++maxFarms;
        myView.purseChanged();
    }
}

// The tick

void Game_Rts_Field::tick() {
    if (myOutcome != UNDECIDED)
        return;
    spawnEnemies();
    takeTurns(*this, myArmy.arrEnemies, &Game_Rts_Field::runEnemy);
    takeTurns(*this, myArmy.arrTowers, &Game_Rts_Field::runTower);
    takeTurns(*this, myArmy.arrProjectiles, &Game_Rts_Field::runProjectile);
    takeTurns(*this, myArmy.arrSummons, &Game_Rts_Field::runSummon);
    checkDefeat();
}

void Game_Rts_Field::spawnEnemies() {
    // Has to come first: a barrel level refills its queue here, and an empty queue would otherwise
    // pass for the end.
    level.initSpawn();
    // Victory waits for the list to empty. An enemy shot dead in tick 10 is paid for and removed
    // in tick 11, so tick 12 is the earliest to see the win.
    if (level.arrSpawn.empty()) {
        if (myArmy.arrEnemies.empty())
            myOutcome = VICTORY;
    } else if (++distanceSpawn >= level.arrSpawn.front().distance) {
        // The entry is passed by reference, so it may leave the queue only after spawn is done
        // with it.
        spawn(level.arrSpawn.front());
        level.arrSpawn.pop_front();
        distanceSpawn = 0;
    }
}

void Game_Rts_Field::spawn(const Game_Rts_Spawn& entry) {
    // Row codes are tested before the type, because they change what the type means. For GOLD it
    // is yPos that changes, from a row to an amount.
    if (entry.yPos == Game_Rts_Level::CUTSCENE)
        return; // there are none to show
    if (entry.yPos == Game_Rts_Level::TUTORIAL) {
        myView.tutorialStep(entry.type);
    } else if (entry.yPos == Game_Rts_Level::BARREL) {
        placeBarrel(entry.type);
    } else if (entry.type == DB_Rts::GOLD) {
        myView.showGift(entry.yPos);
        addGold(entry.yPos);
    } else {
        sendEnemy(entry.type, entry.yPos);
    }
}

void Game_Rts_Field::sendEnemy(int type, int row) {
    Game_Rts_Enemy enemy = DB_Rts::getEnemy(type);
    enemy.place({-1, row});
    // Carriers stop at a random open cell; other enemies take the ready-made way across their row.
    if (enemy.enType == Game_Rts_Enemy::EN_GOLD)
        enemy.setPath(myGround.walk({0, row}, myGround.drawOpenCell(FIRST_CARRIER_COLUMN, CARRIER_COLUMNS)));
    else
        enemy.setPath(myGround.crossing(row, enemy.isFlying));
    myArmy.enlist(myArmy.arrEnemies, std::move(enemy));
}

void Game_Rts_Field::placeBarrel(int type) {
    Game_Rts_Enemy barrel = DB_Rts::getEnemy(type);
    barrel.place(myGround.drawOpenCell(0, BARREL_COLUMNS));
    myArmy.enlist(myArmy.arrEnemies, std::move(barrel));
}

bool Game_Rts_Field::runEnemy(Game_Rts_Enemy& enemy) {
    if (enemy.isDead()) {
        payBounty(enemy, enemy.gold);
        myView.left(enemy);
        return false;
    }
    enemy.runCooldown();
    enemy.runStatusEffects();
    // Being blocked stops only the walking: the unit still acts below.
    if (!myArmy.isBlocked(enemy))
        enemy.movePath();
    actIfCharged(enemy);
    return true;
}

bool Game_Rts_Field::runTower(Game_Rts_Tower& tower) {
    if (tower.isDead()) {
        freeFarm(tower);
        myView.fell(tower);
        return false;
    }
    tower.runCooldown();
    tower.movePath();
    actIfCharged(tower);
    return true;
}

bool Game_Rts_Field::runProjectile(Game_Rts_Projectile& shot) {
    if (shot.isDead()) {
        myView.left(shot);
        return false;
    }
    // Moves first, so that land tests the new position. A shot that hits is dead by its next turn
    // and cannot strike twice.
    shot.moveProjectile(myGround.cells());
    myArmy.land(shot);
    return true;
}

bool Game_Rts_Field::runSummon(Game_Rts_Summon& minion) {
    // createSummon sends minions to column 0, whose x is 0, so one that arrives dies and leaves in
    // the same turn.
    if (minion.position.x <= 0)
        minion.addHP(-minion.hp);
    if (minion.isDead()) {
        myView.left(minion);
        return false;
    }
    minion.runCooldown();
    if (!myArmy.isBlocked(minion))
        minion.movePath();
    actIfCharged(minion);
    return true;
}

void Game_Rts_Field::actIfCharged(Game_Rts_Char& unit) {
    if (!unit.canAttack())
        return;
    // Gold is handled here because the army has no purse. When cast answers false, attacked is
    // skipped and the unit tries again on its next turn.
    if (unit.spell.type == Game_Rts_Spell::tGOLD) {
        addGold(unit.attack);
        myView.showMinedGold(unit.position, unit.attack);
    } else if (!myArmy.cast(unit)) {
        return;
    }
    unit.attacked();
    myView.acted(unit);
}

void Game_Rts_Field::checkDefeat() {
    // The last grid column starts at 16 * 48 = 768, short of 800. Crossings lead on to column 17,
    // at 816, which is what lets an enemy pass the limit.
    for (const auto& enemy : myArmy.arrEnemies)
        if (enemy->position.x > ROOM_WIDTH)
            myOutcome = DEFEAT;
}
