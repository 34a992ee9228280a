#pragma once

#include "minigames/defence/Game_Rts_Army.h"
#include "minigames/defence/Game_Rts_Level.h"

/// One attempt at a level of the mercenary defence: the waves, the fight, the gold and the player's orders.
/// It needs no window, and stands still unless it is ticked.
class Game_Rts_Field {
public:
    enum Outcome : int { UNDECIDED, VICTORY, DEFEAT };

    /// `towers` and `upgrades` are what the party brings along. The view has to outlive the field.
    Game_Rts_Field(Game_Rts_Level attempt, std::vector<int> towers, std::vector<int> upgrades, Game_Rts_View& view);
    Game_Rts_Field(const Game_Rts_Field&) = delete;

    /// Does nothing once the level has been decided.
    void tick();
    Outcome outcome() const { return myOutcome; }

    const Game_Rts_Ground& ground() const { return myGround; }
    const Game_Rts_Army& army() const { return myArmy; }
    int gold() const { return myGold; }
    /// Who is for hire, in the order of the hiring bar.
    const std::vector<int>& buildList() const { return arrBuildTowers; }
    const std::vector<int>& upgrades() const { return arrUpgrades; }

    // What may be ordered.

    int priceOf(int type) const;
    /// Whether the gold covers it and, for a Miner, the limit allows it.
    bool canHire(int type) const;
    /// Whether its next tier is on offer, at whatever price.
    bool checkUpgrade(const Game_Rts_Tower& tower) const;
    /// A hiring cell on which nobody stands.
    bool buildable(Vec2i cell) const;
    /// Open ground, short of the edges, that is nobody's goal.
    bool movable(Vec2i cell) const;

    // The orders. They take it that the above have been asked.

    std::shared_ptr<Game_Rts_Tower> hire(int type, Vec2i cell);
    /// Replaces a living mercenary by its next tier, which walks on where it was going.
    void upgrade(Game_Rts_Tower& tower);
    void move(Game_Rts_Tower& tower, Vec2i cell);
    void sell(Game_Rts_Tower& tower);

private:
    void mergeLists();
    void addGold(int amount);
    void payBounty(const Game_Rts_Unit& from, int amount);
    std::shared_ptr<Game_Rts_Tower> createTower(Game_Rts_Tower tower);
    void freeFarm(const Game_Rts_Tower& tower);

    void spawnEnemies();
    void spawn(const Game_Rts_Spawn& entry);
    void sendEnemy(int type, int row);
    void placeBarrel(int type);

    // A unit's turn. Each answers whether the unit stays on the field.
    bool runEnemy(Game_Rts_Enemy& enemy);
    bool runTower(Game_Rts_Tower& tower);
    bool runProjectile(Game_Rts_Projectile& shot);
    bool runSummon(Game_Rts_Summon& minion);
    void actIfCharged(Game_Rts_Char& unit);
    void checkDefeat();

    Game_Rts_View& myView;
    Game_Rts_Level level;
    Game_Rts_Ground myGround;
    Game_Rts_Army myArmy;
    std::vector<int> arrBuildTowers;
    std::vector<int> arrUpgrades;
    int myGold;
    int maxFarms = 0;      ///< how many more Miners may be hired
    int distanceSpawn = 0; ///< ticks since the queue's last entry
    Outcome myOutcome = UNDECIDED;
};
