#include "minigames/cards/Game_Card.h"

Game_Card::Game_Card(std::string name) : Game_Object(std::move(name)) {
    setObjIcon("iconCard");
}

void Game_Card::setupCard() {
    // TODO: name an enemy's card after DB_Enemy::getEnemy(enID) once there are enemy tables.
    setDescription("Trading Card");
}
