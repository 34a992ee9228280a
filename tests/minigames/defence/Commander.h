#pragma once

#include "core/Id_List.h"
#include "minigames/defence/DB_Rts.h"
#include "minigames/defence/Game_Rts_Field.h"

#include <algorithm>

/// Plays a defence level as a sensible beginner would, with one order a second: it blocks the rows that are attacked,
/// sends a Warrior after the gold carriers, digs for gold, and spends the rest on mages and upgrades.
class Commander {
public:
    explicit Commander(Game_Rts_Field& field) : myField(field) {}
    virtual ~Commander() = default;

    void giveOrder() { blockBoss() || blockRow() || huntCarrier() || digForGold() || reinforce(); }

protected:
    virtual void orderHire(int type, Vec2i cell) { myField.hire(type, cell); }
    virtual void orderMove(Game_Rts_Tower& tower, Vec2i cell) { myField.move(tower, cell); }
    virtual void orderUpgrade(Game_Rts_Tower& tower) { myField.upgrade(tower); }

    Game_Rts_Field& myField;

private:
    static constexpr int FRONT = 12;
    static constexpr int WARNING_TICKS = 400;
    static constexpr int REAR = 15;
    static constexpr int rowsFromMiddle[] = {3, 2, 4, 1, 5, 0, 6};

    Game_Rts_Tower* towerAt(Vec2i cell) const {
        for (const auto& tower : myField.army().arrTowers)
            if (tower->getGoalLoc() == cell)
                return tower.get();
        return nullptr;
    }

    bool owns(int type) const { return hasId(myField.buildList(), type); }

    /// A purchase counts as given even if it cannot be paid yet, so that it is saved up for.
    bool hire(int type, Vec2i cell) {
        if (myField.canHire(type) && myField.buildable(cell))
            orderHire(type, cell);
        return true;
    }

    bool upgrade(Game_Rts_Tower& tower) {
        if (myField.gold() >= myField.priceOf(tower.upgrade))
            orderUpgrade(tower);
        return true;
    }

    /// The row in which it will come up against the front, or -1.
    static int rowAtFront(const Game_Rts_Enemy& enemy) {
        const auto cell = std::ranges::find(enemy.getPath(), FRONT, &Vec2i::x);
        return cell == enemy.getPath().end() ? -1 : cell->y;
    }

    bool threatened(int row) const {
        const double front = Rts_Grid::gridToPixel({FRONT, 0}).x;
        return std::ranges::any_of(myField.army().arrEnemies, [&](const auto& enemy) {
            return rowAtFront(*enemy) == row && enemy->position.x + enemy->moveSpeed * WARNING_TICKS > front;
        });
    }

    /// The fighter nearest to a cell who has nothing to do.
    Game_Rts_Tower* idleNear(Vec2i cell) const {
        const auto steps = [cell](const Game_Rts_Tower& tower) {
            return std::max(std::abs(tower.getGoalLoc().x - cell.x), std::abs(tower.getGoalLoc().y - cell.y));
        };
        Game_Rts_Tower* nearest = nullptr;
        for (const auto& tower : myField.army().arrTowers) {
            const Vec2i post = tower->getGoalLoc();
            if (post.x == FRONT && !threatened(post.y) && (!nearest || steps(*tower) < steps(*nearest)))
                nearest = tower.get();
        }
        return nearest;
    }

    bool blockRow() {
        for (const int row : rowsFromMiddle) {
            if (towerAt({FRONT, row}) || !threatened(row))
                continue;
            Game_Rts_Tower* idle = idleNear({FRONT, row});
            if (!idle)
                return hire(DB_Rts::T_WAR01, {FRONT, row});
            orderMove(*idle, {FRONT, row});
            return true;
        }
        return false;
    }

    /// Throws a fresh fighter into the way of a boss that has broken through the front.
    bool blockBoss() {
        for (const auto& enemy : myField.army().arrEnemies) {
            const Vec2i cell = Rts_Grid::pixelToGrid(enemy->position);
            if (enemy->id < DB_Rts::BOSS1 || cell.x < FRONT - 2)
                continue;
            for (int column = cell.x + 1; column <= REAR; ++column)
                if (myField.buildable({column, cell.y}))
                    return hire(owns(DB_Rts::T_GUARD01) ? DB_Rts::T_GUARD01 : DB_Rts::T_WAR01, {column, cell.y});
        }
        return false;
    }

    bool huntCarrier() {
        const auto& enemies = myField.army().arrEnemies;
        const auto carrier = std::ranges::find(enemies, Game_Rts_Enemy::EN_GOLD, &Game_Rts_Enemy::enType);
        if (carrier == enemies.end())
            return false;
        const Vec2i beside = {(*carrier)->getGoalLoc().x + 1, (*carrier)->getGoalLoc().y};
        if (!myField.movable(beside))
            return false;
        const auto& towers = myField.army().arrTowers;
        const auto afield = std::ranges::find_if(towers, [](const auto& t) { return t->getGoalLoc().x < FRONT; });
        Game_Rts_Tower* hunter = afield != towers.end() ? afield->get() : idleNear(beside);
        if (hunter)
            orderMove(*hunter, beside);
        return hunter;
    }

    bool digForGold() {
        // A fourth and a fifth Miner only pay in the long levels, which begin with the Healer's.
        const bool more = hasId(myField.upgrades(), DB_Rts::UP_FARM01) && owns(DB_Rts::T_HEAL01);
        for (int miner = 0; owns(DB_Rts::T_FARM01) && miner < (more ? DB_Rts::T_MAXFARMSUP : DB_Rts::T_MAXFARMS);
             ++miner)
            if (const Vec2i cell = {REAR, rowsFromMiddle[6 - miner]}; !towerAt(cell))
                return hire(DB_Rts::T_FARM01, cell);
        return false;
    }

    bool reinforce() {
        // Without an income, the gold has to man the three open rows first.
        for (int row = 2; row <= 4 && !owns(DB_Rts::T_FARM01); ++row)
            if (!towerAt({FRONT, row}))
                return hire(DB_Rts::T_WAR01, {FRONT, row});
        for (const int row : rowsFromMiddle)
            if (Game_Rts_Tower* fighter = towerAt({FRONT, row}); fighter && myField.checkUpgrade(*fighter))
                return upgrade(*fighter);
        for (int column = FRONT + 1; column < REAR; ++column) {
            for (const int row : rowsFromMiddle) {
                Game_Rts_Tower* mage = towerAt({column, row});
                if (!mage && towerAt({FRONT, row}))
                    return hire(mageFor(column), {column, row});
                if (mage && myField.checkUpgrade(*mage))
                    return upgrade(*mage);
            }
        }
        return false;
    }

    int mageFor(int column) const {
        return column == FRONT + 1 && owns(DB_Rts::T_LIGHTNING01) ? DB_Rts::T_LIGHTNING01 : DB_Rts::T_ARCHER01;
    }
};
