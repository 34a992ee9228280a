#pragma once

/// One member of the group of enemies that stands in a room and is fought together.
class Game_Troop {
public:
    enum SpawnType : int {
        sNORMAL, ///< roams the room
        sSTATIC, ///< bars the middle of the room
        sHIDDEN, ///< is met only in the battle
    };

    explicit Game_Troop(int id, int spawnType = sNORMAL) : myID(id), mySpawnType(spawnType) {}

    int getID() const { return myID; }
    int getSpawnType() const { return mySpawnType; }
    void setSpawnType(int type) { mySpawnType = type; }

    friend bool operator==(Game_Troop, Game_Troop) = default;

private:
    int myID;
    int mySpawnType;
};
