/*
 * Opens the manual window in a scene and works it by clicks alone, by button caption or by
 * position. The first test goes from the contents into each chapter and back, and the second leafs
 * through all the pages in order. Both judge only by the text on screen.
 */
#include "menus/Window_Help.h"

#include "support/OnScreen.h"

namespace {

using Manual = OnScreen;

constexpr Point PAGE_BACK = {32, 416};
constexpr Point PAGE_NEXT = {768, 416};

TEST_F(Manual, EachChapterOpensAtItsFirstPage) {
    constexpr std::pair<const char*, const char*> chapters[] = {
        {"GETTING STARTED", "Getting Started"},
        {"CHARACTERS", "Characters"},
        {"CONTROLS", "Controls"},
        {"MAP", "Map: Travelling"},
        {"DUNGEON", "Dungeon: Exploring"},
        {"BATTLE", "Battle: Taking Turns"},
        {"MECHANICS", "Mechanics: Stats"},
        {"MENU", "Menu: The Party"},
        {"TOWN", "Town: Services"},
        {"MINIGAMES", "Minigames: Cards"},
    };
    scene->add<Window_Help>("main");
    for (const auto& [button, title] : chapters) {
        rig.click(button);
        EXPECT_TRUE(rig.shows(title)) << title;
        rig.click("CONTENTS");
    }
    rig.click("BACK");
    EXPECT_EQ(readable(), "|");
}

TEST_F(Manual, EveryPageFitsAndPagingStopsAtTheEnds) {
    scene->add<Window_Help>("main");
    rig.click(PAGE_BACK);
    EXPECT_FALSE(rig.shows("CONTENTS"));
    // A clip of N frames allows N - 1 moves from its first, so the last of these N clicks pushes
    // against the end, where CONTENTS must still show.
    for (int page = 1; page <= Clip::frameCountOf("gameManual"); ++page) {
        rig.click(PAGE_NEXT);
        EXPECT_TRUE(rig.shows("CONTENTS")) << page;
        for (const Rig::VisibleText& shown : rig.texts())
            EXPECT_FALSE(shown.overflows) << shown.text;
    }
}

} // namespace
