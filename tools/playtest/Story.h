#pragma once

#include "playtest/Adventurer.h"

#include <filesystem>

struct Game_Quest;

/// One game from NEW GAME to the end of the main line, by pointer, reading every page of every cutscene. Between
/// chapters it restarts the game and loads the autosave. Whatever it cannot get through throws PlaytestFailure.
class Story {
public:
    /// `keep`, unless empty, gets the saves at each quest in a folder of the quest's name.
    Story(Rig& rig, std::filesystem::path keep = {}) : myRig(rig), myKeep(std::move(keep)) {}

    void play();

    /// Told the name of each quest as it completes.
    std::function<void(const std::string& quest)> onQuest;
    /// Told "MQ1" to "MQ6" or "MQEX" as the chapter ends, once the game has been restarted on its autosave.
    std::function<void(const std::string& chapter)> onChapterEnd;

private:
    void playQuest(const Game_Quest& quest);
    void rideSnowboard();
    void restartFromAutosave();
    void reportProgress();
    void keepSaves(int quest) const;

    Rig& myRig;
    Adventurer myPlayer{myRig, Adventurer::Cutscenes::Read};
    std::filesystem::path myKeep;
    std::size_t myReported = 0;
};
