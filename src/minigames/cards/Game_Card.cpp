/*
 * Sets a card's icon and texts; a card whose enID is -1 keeps its constructor name.
 */
#include "minigames/cards/Game_Card.h"

#include "enemies/DB_Enemy.h"

Game_Card::Game_Card(std::string name) : Game_Object(std::move(name)) {
    setObjIcon("iconCard");
}

void Game_Card::setupCard() {
    if (enID != -1)
        setName(DB_Enemy::getEnemy(enID)->getUnitName());
    setDescription("Trading Card");
}
