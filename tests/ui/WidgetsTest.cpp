/*
 * Exercises the building blocks of the interface one at a time: windows and their focus, text
 * boxes, buttons, lists, number and name entry, floats and the closing transition. A widget is
 * added to the scene, clicked or typed into, and judged by the values it reports to heard or by
 * the text that can be read. Since heard gathers values in order, one comparison at the end also
 * proves which clicks stayed silent.
 */
#include "core/saves/Save_Limits.h"
#include "enemies/DB_Enemy.h"
#include "support/OnScreen.h"
#include "ui/Game_Message_Float.h"
#include "ui/Game_Object_Float.h"
#include "ui/Window_Number.h"
#include "ui/Window_Rename.h"
#include "ui/Window_Selection_Page.h"
#include "ui/Window_Selection_TopMenu.h"
#include "ui/Window_Stepper.h"
#include "ui/Window_Text.h"
#include "units/HeroIds.h"
#include "units/ItemIds.h"
#include "units/WeaponIds.h"

namespace {

using Widgets = OnScreen;
using Values = std::vector<int>;

// The least a window needs to take part in a chain: one button, and the focus as soon as it is
// built. The window passed as over is the one it covers.
class PlainWindow : public Window_Base {
public:
    PlainWindow(std::string_view label, Window_Base* over) : Window_Base(over) {
        makeButton(label);
        focus(true);
    }
    void destroy() override { destroyBase(); }
};

TEST_F(Widgets, OnlyTheTopWindowOfAChainShowsItsButtons) {
    const auto town = scene->add<PlainWindow>("town", nullptr);
    const auto shop = scene->add<PlainWindow>("shop", town.get());
    const auto buy = scene->add<PlainWindow>("buy", shop.get());
    EXPECT_EQ(readable(), "|buy|");
    // Closing hands the focus back to the window beneath, whose button then shows again.
    buy->close();
    EXPECT_EQ(readable(), "|shop|");
    shop->close();
    EXPECT_EQ(readable(), "|town|");
}

TEST_F(Widgets, AFormatTakesHoldWithTheTextSetAfterIt) {
    const auto box = scene->add<Window_Text>("shown", 0, 0, 64, 64);
    box->setColor(Window_Text::HPLOSS);
    box->setFormat(Window_Text::DOUBLECENTER);
    EXPECT_EQ(box->style().size, 12);
    EXPECT_EQ(box->style().align, Text::Align::Left);

    // A format waits for the next setText. Setting equal words must still apply it, so the box may
    // not skip the call because the text is the same.
    box->setText("shown"); // the same words, set again
    EXPECT_EQ(box->style().size, 20);
    EXPECT_EQ(box->style().align, Text::Align::Center);
    EXPECT_EQ(box->colour, 0xff0000U);

    box->setFormat(Window_Text::LEFT);
    // An unknown format number leaves the box with the size and alignment of LEFT.
    box->setFormat(99);
    box->setText("next");
    EXPECT_EQ(box->style().size, 12);
    EXPECT_EQ(box->style().align, Text::Align::Left);
    EXPECT_EQ(box->style().outline, 1.6);

    // An empty box has nothing to keep the look of.
    const auto empty = scene->add<Window_Text>();
    empty->setFormat(Window_Text::SMALLRIGHT);
    EXPECT_EQ(empty->style().size, 10);
}

TEST_F(Widgets, ALabelTooLongForItsButtonIsSetSmallFromTheStart) {
    const auto sizeOf = [](const Window_Button& button) {
        // Relies on the label being the last child of the button; the cast to a reference throws
        // if it is something else.
        return dynamic_cast<const Window_Text&>(*button.children().back()).style().size;
    };
    EXPECT_EQ(sizeOf(*make<Window_Button>("ABCDEFG", 0, 0, Window_Button::SMALL)), 12);
    EXPECT_EQ(sizeOf(*make<Window_Button>("ABCDEFGH", 0, 0, Window_Button::TAB)), 10);
    // Fifteen characters keep the normal size on this button, and sixteen drop to the small one.
    EXPECT_EQ(sizeOf(*make<Window_Button>("Fifteen letters", 0, 0, Window_Button::LARGE2)), 12);
    EXPECT_EQ(sizeOf(*make<Window_Button>("Sixteen letters!", 0, 0, Window_Button::LARGE2)), 10);

    const auto row = make<Window_Button>("First!", 0, 0, Window_Button::LARGE);
    row->isAchievement();
    EXPECT_EQ(dynamic_cast<const Window_Text&>(*row->children().back()).style().align, Text::Align::Left);
}

TEST_F(Widgets, AGridReportsValuesAndADisabledButtonOnlyTheHover) {
    const auto grid = scene->add<Window_Selection>(2);
    const Window_Button& a = grid->addLarge("a", 10);
    const Window_Button& b = grid->addLarge("b", 20, Window_Selection::NO_KEY, false);
    const Window_Button& c = grid->addLarge("c", 30);
    grid->focus(true);
    // With two columns the third button starts the second row, 64 below the first.
    EXPECT_EQ(c.position(), (Point{0, 64}));

    hear(*grid, Game_Event::SELECTION_CLICKED);
    // Takes a position, not a value: the third button now reports 31 in place of 30.
    grid->changeValue(2, 31);
    rig.click("a");
    rig.click("b");
    rig.click("c");
    // From here on hovering is recorded as well, so the disabled button adds its 20, while its
    // click before left nothing.
    hear(*grid, Game_Event::SELECTION_OVER);
    rig.click("b");
    EXPECT_EQ(heard, (Values{10, 31, 20}));

    grid->selectValue(10);
    // Selecting one value switches off the one selected before; the disabled button keeps its
    // state.
    grid->selectValue(31);
    EXPECT_EQ((Values{a.getState(), b.getState(), c.getState()}),
              (Values{Window_Button::OFF, Window_Button::DISABLED, Window_Button::ON}));
}

TEST_F(Widgets, TheTopMenuGrowsUpwardFromTheCorner) {
    const auto menu = scene->add<Window_Selection_TopMenu>();
    menu->addIcon("iconUp", 3);
    menu->dock();
    hear(*menu, Game_Event::SELECTION_CLICKED);
    // The menu already holds 0 to 2. The icon added with 3 comes out on top, each entry standing
    // 64 above the last.
    for (const double y : {416, 352, 288, 224})
        rig.click({768, y});
    EXPECT_EQ(heard, (Values{0, 1, 2, 3}));
}

TEST_F(Widgets, APagedListReportsIndicesAndStopsAtItsEnds) {
    // The row maker gives each button the index as its value, so a click reports the place in the
    // list and not the id shown on it.
    const auto list = scene->add<Window_Selection_Page>(Values{50, 51, 52, 53}, 2, [](int id, int index) {
        return Window_Selection_Page::Row{make<Window_Button>("row " + std::to_string(id)), index};
    });
    hear(*list, Game_Event::SELECTION_CLICKED);
    // Pages back on the first page, which must do nothing. Likewise the second click on the other
    // arrow below finds no third page.
    rig.click({224, 32});
    EXPECT_EQ(readable(), "|1\nof\n2|row 50|row 51|");
    rig.click({224, 96});
    rig.click({224, 96});
    EXPECT_EQ(readable(), "|2\nof\n2|row 52|row 53|");
    rig.click("row 53");
    EXPECT_EQ(heard, Values{3});
    // Index 1 lies on the first page, so the list turns back to show it.
    list->gotoItem(1);
    EXPECT_TRUE(rig.shows("row 50"));
}

TEST_F(Widgets, TheBestiaryNamesOnlyWhatHasBeenBeaten) {
    party().setBestiary({2});
    hear(*scene->add<Window_Selection_Page>(Values{1, 2}, 5, Window_Selection_Page::TYPE_BESTIARY),
         Game_Event::SELECTION_CLICKED);
    // Enemy 1 has not been beaten, so its row hides the name and reports -1. Enemy 2 reports its
    // index, 1.
    rig.click("1: ???");
    rig.click("2: " + DB_Enemy::getEnemy(2)->getUnitName());
    EXPECT_EQ(heard, (Values{-1, 1}));
}

TEST_F(Widgets, ARecipeNeedsEveryStackAndItsPiecesAtTheirExactLevel) {
    const auto stateFor = [](const std::vector<Game_Inventory>& needs) {
        return Window_Selection_Page::recipeRow({DB_Items::HPOT2, 1}, needs, 0).button->getState();
    };
    party().addInventory({DB_Weapons::SWD_ATK1, 3});
    // The party holds three HPOT1, so a need for four disables the row. For the sword the number
    // is a level, and one of level 3 does not serve where level 2 is asked.
    EXPECT_EQ(stateFor({{DB_Items::HPOT1, 3}, {DB_Weapons::SWD_ATK1, 3}}), Window_Button::OFF);
    EXPECT_EQ(stateFor({{DB_Items::HPOT1, 4}, {DB_Weapons::SWD_ATK1, 3}}), Window_Button::DISABLED);
    EXPECT_EQ(stateFor({{DB_Items::HPOT1, 3}, {DB_Weapons::SWD_ATK1, 2}}), Window_Button::DISABLED);
}

TEST_F(Widgets, AStepperStartsInsideItsListAndIsSilentAtItsEnds) {
    // The start of 7 is held to the last index, 1. The first click up is therefore silent, the
    // next goes down to 0, the third is silent again and the last returns to 1.
    hear(*scene->add<Window_Stepper>(std::vector<std::string>{"a", "b"}, 7), Game_Event::PROMPT_ANS);
    for (const double x : {192, 128, 128, 192})
        rig.click({x, 32});
    EXPECT_EQ(heard, (Values{0, 1}));
}

TEST_F(Widgets, ANumberWrapsRoundButNeverFallsBelowItsMinimum) {
    constexpr Point DOWN = {80, 32};
    constexpr Point UP = {144, 32};
    const auto number = scene->add<Window_Number>(1, 5, 1);
    hear(*number, Game_Event::PROMPT_ANS);
    rig.click(DOWN);
    rig.click(UP);
    // Changing the maximum reports the value too, which makes the third entry. With the maximum
    // below the minimum of 1, both arrows stay at 1.
    number->setMax(0); // the player cannot afford even one
    rig.click(DOWN);
    rig.click(UP);
    EXPECT_EQ(heard, (Values{5, 1, 1, 1, 1}));
}

TEST_F(Widgets, ATypedNumberReplacesTheOldAndStaysInBounds) {
    // The 7 replaces the starting 1 and x is ignored. A 5 after it makes 75, held to 20; the 0
    // then starts anew and is raised to 1, the 4 replaces it, and erasing falls back to 1.
    hear(*scene->add<Window_Number>(1, 20, 1), Game_Event::PROMPT_ANS);
    for (const char* key : {"7", "x", "5", "0", "4"})
        rig.type(key);
    rig.erase();
    EXPECT_EQ(heard, (Values{7, 20, 1, 4, 1}));
    EXPECT_EQ(readable(), "|1|");
}

TEST_F(Widgets, AHeroTakesTheTypedNameOnlyWhenTold) {
    const auto entry = scene->add<Window_Rename>(DB_Hero::HERO1);
    // Nine letters, of which the box keeps eight. Typing alone leaves the hero's name as it was
    // until changeName is called.
    rig.type("Emberwing");
    EXPECT_EQ(hero(0).getUnitName(), "D");
    entry->changeName();
    EXPECT_EQ(hero(0).getUnitName(), "Emberwin");

    // The first box is removed so that the message below is the only text left. No hero is found
    // for DEZEDA, and changeName says so instead of failing.
    entry->retire();
    scene->add<Window_Rename>(DB_Hero::DEZEDA)->changeName();
    EXPECT_EQ(readable(), "|ERROR! HERO NOT FOUND|");
}

TEST_F(Widgets, WhatTheRenameBoxMakesIsANameThatASaveKeeps) {
    // No character that controls the text goes in, and the box stops at eight of any size.
    const auto entry = scene->add<Window_Rename>(DB_Hero::HERO1);
    // The tab, line breaks and other control characters drop out, leaving ten letters, of which
    // the first eight stay. The accented ones take two bytes each in UTF-8, so the limit must
    // count characters.
    rig.type("a\tb\nc\r\u0085\u007f\u00c9\u00c0\u00dc\u00df\u00d1\u00c7\u00ce");
    entry->changeName();
    EXPECT_EQ(hero(0).getUnitName(), "abc\u00c9\u00c0\u00dc\u00df\u00d1");
    EXPECT_TRUE(Save_Limits::isTypeable(hero(0).getUnitName()));
    // Each erase takes a whole character, so as many as the longest name has will empty the box.
    // An empty name is accepted too.
    for (int character = 0; character < Game_Hero::LONGEST_NAME; ++character)
        rig.erase();
    entry->changeName();
    EXPECT_EQ(hero(0).getUnitName(), "");
    EXPECT_TRUE(Save_Limits::isTypeable(hero(0).getUnitName()));
}

TEST_F(Widgets, FloatsShowTheirBadgesAndLeaveByThemselves) {
    scene->add<Game_Object_Float>(Game_Inventory{DB_Object::tGOLD, 150}, 100, 224);
    scene->add<Game_Object_Float>(Game_Inventory{DB_Items::HPOT1, 5}, 300, 224);
    scene->add<Game_Object_Float>(Game_Inventory{DB_Weapons::SWD_BAL1, 3}, 500, 224);
    scene->add<Game_Message_Float>("Steal Failed", 700, 224);
    rig.wait(58);
    // Gold carries its amount in the label, the potion gets a count and the weapon its level.
    // After 58 frames all are still there, and four frames later they have removed themselves.
    EXPECT_EQ(readable(), "|150 Gold|Heal Potion I|x5|Evoblade I|Lv 3|Steal Failed|");
    EXPECT_NEAR(scene->children().front()->y, -32, 0.1);
    rig.wait(4);
    EXPECT_TRUE(scene->children().empty());
}

TEST_F(Widgets, TheClosingTransitionBlocksThePointerAndStaysShut) {
    const auto grid = scene->add<Window_Selection>(1, 336, 192);
    grid->addMedium("beneath", 1);
    grid->focus(true);
    hear(*grid, Game_Event::SELECTION_CLICKED);
    const auto curtain = scene->add<Clip>("mcTransitionClose");
    // The point lies on the button, but the curtain was added later and covers it. After 40 frames
    // the curtain must still stand on its last frame, with the click unheard.
    rig.click({400, 224});
    rig.wait(40);
    EXPECT_TRUE(curtain->onLastFrame());
    EXPECT_TRUE(heard.empty());
}

} // namespace
