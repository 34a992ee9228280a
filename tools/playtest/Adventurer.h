#pragma once

#include "playtest/Rig.h"

class Scene_Battle;

/// Plays the main road by pointer: the title, the world map, dungeons, battles and cutscenes. It reads the game's state
/// to decide where to click. Whatever it cannot get through throws PlaytestFailure.
class Adventurer {
public:
    /// Where a click turns the page of a cutscene.
    static constexpr Point NEXT_PAGE = {752, 400};

    enum class Cutscenes { Skip, Read };

    explicit Adventurer(Rig& rig, Cutscenes cutscenes = Cutscenes::Skip) : myRig(rig), myCutscenes(cutscenes) {}

    // From the title.
    void clickOnTitle(std::string_view button);
    void startNewGame();
    void loadAutosave();

    /// The one thing that no player could do: it makes the heroes healthy, and a match for anything.
    void strengthenParty();

    /// Clicks through cutscenes and battles until the party can walk again, or is in a town or on the map.
    void settle();
    /// From wherever the party has settled, but not out of a dungeon.
    void returnToMap();
    /// Over the map by its arrows, and in.
    void travelAndEnter(int node);
    /// Goes through every floor and leaves by the last door.
    void crossDungeon() { explore(false); }
    /// The same, opening every chest that it can on the way.
    void clearDungeon() { explore(true); }

    int attacks() const { return myAttacks; }

private:
    /// Does what the screen asks for in this frame, and answers false once it asks for nothing.
    bool playOn();
    void turnPage();
    void fight(Scene_Battle& scene);
    void explore(bool withChests);

    Rig& myRig;
    Cutscenes myCutscenes;
    int myAttacks = 0;
};
