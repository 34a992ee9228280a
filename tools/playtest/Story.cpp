/*
 * Drives a whole game through its main line, with the party's current main quest as the loop's
 * only guide. Each pass plays that quest from the map, checks that the party has moved past it,
 * and reports whatever was completed on the way. Where the next quest belongs to another chapter,
 * the game is thrown away and loaded again from its autosave. The quest table gives the names for
 * messages, callbacks and save folders, and the chapters are read off those names.
 */
#include "playtest/Story.h"

#include "core/Game_Hero_Data.h"
#include "core/Id_List.h"
#include "town/DB_Events.h"

namespace {

using enum DB_Events::Id;

struct QuestName {
    int id;
    std::string_view name;
};

// Makes the text from the enumerator itself, so that a row's id and name cannot differ.
#define NAMED(id)                                                                                                      \
    QuestName {                                                                                                        \
        id, #id                                                                                                        \
    }
// clang-format off
constexpr QuestName questNames[] = {
    NAMED(MQ1_INTRO), NAMED(MQ1_FOREST1), NAMED(MQ1_THIEF), NAMED(MQ1_SMALLTOWN), NAMED(MQ1_DARGON), NAMED(MQ1_DODIR),
    NAMED(MQ1_ORCISLE), NAMED(MQ1_MARI), NAMED(MQ1_PLAINS), NAMED(MQ1_BRIDGE), NAMED(MQ2_VALLEY), NAMED(MQ2_DESERTTOWN),
    NAMED(MQ2_MINE), NAMED(MQ2_DESERTRETURN1), NAMED(MQ2_DESERT), NAMED(MQ2_TOMB), NAMED(MQ2_TUNNEL),
    NAMED(MQ3_PORTTOWN), NAMED(MQ3_CAVE), NAMED(MQ3_BARRENS), NAMED(MQ3_SWAMP1), NAMED(MQ3_FOREST), NAMED(MQ3_SWAMP2),
    NAMED(MQ3_NECRO), NAMED(MQ3_SWAMP3), NAMED(MQ3_BRIDGE), NAMED(MQ4_CASTLE), NAMED(MQ4_TOWER1),
    NAMED(MQ4_CASTLERETURN1), NAMED(MQ4_FOREST1), NAMED(MQ4_VALLEY), NAMED(MQ4_MOUNTAIN), NAMED(MQ4_CLIFF),
    NAMED(MQ4_FOREST2), NAMED(MQ4_TOWER), NAMED(MQ4_CASTLERETURN2), NAMED(MQ4_PLAINS), NAMED(MQ5_ICECAVE1),
    NAMED(MQ5_SNOW1), NAMED(MQ5_SNOWTOWN1), NAMED(MQ5_ICEFOREST1), NAMED(MQ5_ICEFORT1), NAMED(MQ5_SKI),
    NAMED(MQ5_SNOW2), NAMED(MQ5_FLYING1), NAMED(MQ5_ABYSS1), NAMED(MQ6_OP1), NAMED(MQEX_1), NAMED(MQEX_2),
    NAMED(MQEX_3), NAMED(MQEX_4), NAMED(MQEX_5), NAMED(MQEX_6), NAMED(NO_QUEST),
};
// clang-format on
#undef NAMED

// A quest without a row in the table stops the run here, so a quest added to the main line needs a
// row too; the table also has one for NO_QUEST, which is asked for at the end.
std::string nameOf(int quest) {
    const QuestName* row = findRow(questNames, quest);
    if (!row)
        throw PlaytestFailure("quest " + std::to_string(quest) + " is not on the main line");
    return std::string(row->name);
}

/// "MQ1" to "MQ6", or "MQEX".
std::string chapterOf(int quest) {
    const std::string name = nameOf(quest);
    // "MQEX_3" gives "MQEX". NO_QUEST gives "NO", which equals no chapter, so the last chapter
    // ends like the others.
    return name.substr(0, name.find('_'));
}

int mainQuest() {
    return party().getMainQuest();
}

} // namespace

void Story::play() {
    // Before the game starts, so that this folder holds the saves as the run found them.
    keepSaves(MQ1_INTRO);
    myPlayer.startNewGame();
    reportProgress();
    while (mainQuest() != NO_QUEST) {
        const int quest = mainQuest();
        playQuest(DB_Events::getQuest(quest));
        // Without this check, a quest that does not complete would be played again forever.
        if (mainQuest() == quest)
            throw PlaytestFailure(nameOf(quest) + " was played through but is not complete");
        // Ahead of the restart, so that the saves kept are those the quest itself left behind.
        reportProgress();
        if (chapterOf(mainQuest()) != chapterOf(quest)) {
            restartFromAutosave();
            if (onChapterEnd)
                onChapterEnd(chapterOf(quest));
        }
    }
}

/// From the map, and back to it.
void Story::playQuest(const Game_Quest& quest) {
    myPlayer.travelAndEnter(quest.nodeToId);
    if (quest.nodeToId == DB_Map::SKI)
        rideSnowboard();
    myPlayer.settle();
    // Only now, since whoever joins for a dungeon does so in its first cutscene.
    myPlayer.strengthenParty();
    myPlayer.crossDungeon();
    myPlayer.returnToMap();
}

void Story::rideSnowboard() {
    myRig.open("snowboard-ride");
    for (const char* button : {"CONTINUE", "EXIT"}) {
        myRig.until(button);
        myRig.click(button);
    }
}

void Story::restartFromAutosave() {
    // A copy, since the list must outlast the reset to be compared with what the file brings back.
    const std::vector<int> completed = party().getQuestArr();
    Game_System::Hero_Data.reset(); // nothing but the file may carry the game over
    myRig.restart();
    myPlayer.loadAutosave();
    if (party().getQuestArr() != completed)
        throw PlaytestFailure("the autosave does not hold the quests that were completed");
}

/// A quest that a cutscene leads into and ends never sees the map, so the saves kept for it are those just after.
void Story::reportProgress() {
    // The count of reported quests lasts from call to call: with three reported and five
    // completed, the entries at 3 and 4 are told now, in order. It stays right over a restart
    // because the loaded list has to equal the old one.
    const std::vector<int>& completed = party().getQuestArr();
    for (; myReported < completed.size(); ++myReported) {
        if (onQuest)
            onQuest(nameOf(completed[myReported]));
        keepSaves(DB_Events::getQuest(completed[myReported]).nextId);
    }
}

void Story::keepSaves(int quest) const {
    if (myKeep.empty())
        return;
    const std::filesystem::path folder = myKeep / nameOf(quest);
    // Emptied first, since a plain copy fails on a file that is already there, and files of an
    // earlier run would mix with these. Where there are no saves yet, the folder stays empty.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    if (std::filesystem::exists(myRig.settings().saves))
        std::filesystem::copy(myRig.settings().saves, folder);
}
