/*
 * Fills a framed window with one button for each row of a fixed track table and plays the tune of
 * the button that is clicked. The constructor walks the table in order, asks Game_System whether
 * the row's achievement is reached, and gives the button its row index as value. The click handler
 * uses that value as an index into the same table, so the two must stay in step. What is unlocked
 * is read once, while the window is being built.
 */
#include "menus/Scene_Music.h"

#include "core/AchievementIds.h"
#include "core/Game_System.h"
#include "ui/Window_Selection.h"

namespace {

using namespace DB_Achievements;

constexpr Point GRID = {16, 64};
constexpr int COLUMNS = 6;

// A row's position is its place in the grid and also the value that its button sends. Rows can
// change order freely, as nothing here refers to one by a fixed number.
constexpr Scene_Music::Track allTracks[] = {
    {.title = "Title", .music = "Music_Title", .unlockedBy = Scene_Music::ALWAYS},
    {.title = "World", .music = "musWorld", .unlockedBy = ACH_CH1},
    {.title = "Battle 1", .music = "musBattleNormal", .unlockedBy = ACH_CH1},
    {.title = "Battle 2", .music = "musBattleDesert", .unlockedBy = ACH_CH2},
    {.title = "Battle 3", .music = "musBattleKaz", .unlockedBy = ACH_CH3},
    {.title = "Battle 4", .music = "musBattleSnow", .unlockedBy = ACH_CH5},
    {.title = "Battle 5", .music = "musBattleBoss", .unlockedBy = ACH_CH1},
    {.title = "Battle 6", .music = "musBattleFinal", .unlockedBy = ACH_CH5},
    {.title = "Forest", .music = "musDunForest", .unlockedBy = ACH_CH1},
    {.title = "Ruins", .music = "musDunRuins", .unlockedBy = ACH_CH1},
    {.title = "Desert", .music = "musDunDesert", .unlockedBy = ACH_CH2},
    {.title = "Mine", .music = "musDunMine", .unlockedBy = ACH_CH2},
    {.title = "Barrens", .music = "musDunBarrens", .unlockedBy = ACH_CH3},
    {.title = "Sewer", .music = "musDunSewer", .unlockedBy = ACH_CH3},
    {.title = "Lava", .music = "musDunLava", .unlockedBy = ACH_CH4},
    {.title = "Snow", .music = "musDunSnow", .unlockedBy = ACH_CH5},
    {.title = "Lair", .music = "musDunLair", .unlockedBy = ACH_CH5},
    {.title = "Happy", .music = "musCutNormal", .unlockedBy = ACH_CH1},
    {.title = "Evil", .music = "musCutEvil", .unlockedBy = ACH_CH4},
    {.title = "Sad", .music = "musCutSad", .unlockedBy = ACH_CH4},
    {.title = "Town", .music = "musTown", .unlockedBy = ACH_CH1},
    {.title = "Castle", .music = "musCastle", .unlockedBy = ACH_CH4},
    {.title = "Tavern", .music = "musTavern", .unlockedBy = ACH_CH1},
    {.title = "Defense", .music = "musMiniGame", .unlockedBy = ACH_CH1},
    {.title = "Snowboard", .music = "musMiniSki", .unlockedBy = ACH_CH5},
    {.title = "Defeat", .music = "Music_Defeat", .unlockedBy = ACH_CH1},
    {.title = "Victory Intro", .music = "musVictoryIntro", .unlockedBy = ACH_CH1},
    {.title = "Victory", .music = "musVictory", .unlockedBy = ACH_CH1},
};

} // namespace

std::span<const Scene_Music::Track> Scene_Music::tracks() {
    return allTracks;
}

Scene_Music::Scene_Music(Window_Base* parentWindow) : Window_Framed("Jukebox", parentWindow) {
    const auto wMusic = add<Window_Selection>(COLUMNS, GRID.x, GRID.y);
    for (const Track& track : tracks()) {
        // ALWAYS is tested first, so that its -1 is not passed to achieved() as an achievement id.
        const bool unlocked = track.unlockedBy == ALWAYS || Game_System::achieved(track.unlockedBy);
        // A locked track still gets a button, disabled and without its title. That keeps
        // numButtons(), read before the button is added, equal to the track's index: 0 for
        // "Title", 1 for "World". Skipping locked tracks would shift the later values onto the
        // wrong tunes.
        wMusic->addMedium(unlocked ? track.title : "LOCKED", wMusic->numButtons(), Window_Selection::NO_KEY, unlocked);
    }
    wMusic->focus(true);
    listen(*wMusic, Game_Event::SELECTION_CLICKED,
           [](const Game_Event& e) { Game_System::playMusic(tracks()[e.value()].music); });
    focus(true);
}
