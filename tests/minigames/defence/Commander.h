#pragma once

#include "core/IdList.h"
#include "minigames/defence/DB_Rts.h"
#include "minigames/defence/Game_Rts_Field.h"

#include <algorithm>

/// Plays a defence level as a sensible beginner would, with one order a second: it blocks the rows that are attacked,
/// sends a Warrior after the gold carriers, digs for gold, and spends the rest on mages and upgrades.
class Commander {
public:
    explicit Commander(Game_Rts_Field& field) : myField(field) {}

    void giveOrder() { blockRow() || huntCarrier() || digForGold() || reinforce(); }

private:
    static constexpr int FRONT = 12;
    static constexpr int REAR = 15;
    static constexpr int rowsFromMiddle[] = {3, 2, 4, 1, 5, 0, 6};

    Game_Rts_Tower* towerAt(Vec2i cell) const {
        for (const auto& tower : myField.army().arrTowers)
            if (tower->getGoalLoc() == cell)
                return tower.get();
        return nullptr;
    }

    bool owns(int type) const { return hasId(myField.buildList(), type); }

    /// Like every order it answers true, since one that cannot be paid yet is saved up for.
    bool hire(int type, Vec2i cell) {
        if (myField.canHire(type) && myField.buildable(cell))
            myField.hire(type, cell);
        return true;
    }

    bool upgrade(Game_Rts_Tower& tower) {
        if (myField.gold() >= myField.priceOf(tower.upgrade))
            myField.upgrade(tower);
        return true;
    }

    bool blockRow() {
        for (const auto& enemy : myField.army().arrEnemies) {
            const auto atFront = std::ranges::find(enemy->getPath(), FRONT, &Vec2i::x);
            if (atFront != enemy->getPath().end() && enemy->position.x > 300 && !towerAt(*atFront))
                return hire(DB_Rts::T_WAR01, *atFront);
        }
        return false;
    }

    bool huntCarrier() {
        for (const auto& enemy : myField.army().arrEnemies) {
            if (enemy->enType != Game_Rts_Enemy::EN_GOLD)
                continue;
            const Vec2i beside = {enemy->getGoalLoc().x + 1, enemy->getGoalLoc().y};
            if (!myHunter || myHunter->isDead()) {
                if (!myField.canHire(DB_Rts::T_WAR01) || !myField.buildable(HUNTERS_CELL))
                    return false;
                myHunter = myField.hire(DB_Rts::T_WAR01, HUNTERS_CELL);
                return true;
            }
            if (!myField.movable(beside))
                return false;
            myField.move(*myHunter, beside);
            return true;
        }
        return false;
    }

    bool digForGold() {
        const bool more = hasId(myField.upgrades(), DB_Rts::UP_FARM01);
        for (int miner = 0; owns(DB_Rts::T_FARM01) && miner < (more ? DB_Rts::T_MAXFARMSUP : DB_Rts::T_MAXFARMS);
             ++miner)
            if (const Vec2i cell = {REAR, rowsFromMiddle[6 - miner]}; !towerAt(cell))
                return hire(DB_Rts::T_FARM01, cell);
        return false;
    }

    bool reinforce() {
        for (const int row : rowsFromMiddle)
            if (Game_Rts_Tower* fighter = towerAt({FRONT, row}); fighter && myField.checkUpgrade(*fighter))
                return upgrade(*fighter);
        for (int column = FRONT + 1; column < REAR; ++column) {
            for (const int row : rowsFromMiddle) {
                Game_Rts_Tower* mage = towerAt({column, row});
                if (!mage && towerAt({FRONT, row}))
                    return hire(mageFor(column), {column, row});
                if (mage && mage != myHunter.get() && myField.checkUpgrade(*mage))
                    return upgrade(*mage);
            }
        }
        return false;
    }

    int mageFor(int column) const {
        return column == FRONT + 1 && owns(DB_Rts::T_LIGHTNING01) ? DB_Rts::T_LIGHTNING01 : DB_Rts::T_ARCHER01;
    }

    static constexpr Vec2i HUNTERS_CELL = {REAR, 3};

    Game_Rts_Field& myField;
    std::shared_ptr<Game_Rts_Tower> myHunter;
};
