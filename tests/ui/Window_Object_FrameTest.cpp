/*
 * Opens list windows on a scene, clicks them as a player would and checks which positions they
 * report, which rows are lit and what text is readable. Tests go through open(), which puts one
 * window in place and has its SELECTION_CLICKED values collected in heard. clickRow() and the page
 * constants aim at fixed screen points, so they depend on the height that open() gives the window.
 */
#include "support/OnScreen.h"
#include "ui/Window_Object_Frame_Buy.h"
#include "ui/Window_Object_Frame_Heal.h"
#include "ui/Window_Object_Frame_Inventory.h"
#include "ui/Window_Object_Frame_Item.h"
#include "ui/Window_Object_Frame_Spell.h"
#include "units/ArmorIds.h"
#include "units/DB_Items.h"
#include "units/DB_Spells.h"
#include "units/WeaponIds.h"

namespace {

using Frame = Window_Object_Frame;
using Values = std::vector<int>;

class ObjectFrame : public OnScreen {
protected:
    static constexpr Point PREVIOUS_PAGE = {432, 112};
    static constexpr Point NEXT_PAGE = {432, 304};

    template <class View, class... Args>
    Ref<View> open(Args&&... args) {
        // The table of types opens one window per case in a single test, so the previous one must
        // leave the scene first.
        scene->removeAllChildren();
        auto frame = scene->add<View>(std::forward<Args>(args)...);
        frame->y = 64;
        hear(*frame, Game_Event::SELECTION_CLICKED);
        return frame;
    }

    /// The second lines of the rows that are lit.
    std::vector<std::string> litRows() {
        std::vector<std::string> lit;
        for (const auto& row : rig.require<Window_Selection>("the rows").getButtonArray())
            if (row->getState() == Window_Button::ON)
                lit.push_back(row->getDescription());
        return lit;
    }

    // Rows stand two abreast, 192 apart and 64 high: place 3 is clicked at x 100 + 192 = 292 and y
    // 112 + 64 = 176.
    void clickRow(int place) { rig.click({100.0 + place % 2 * 192, 112.0 + std::floor(place / 2.0) * 64}); }

    Ref<Window_Text> help = make<Window_Text>("Pick one.");
};

TEST_F(ObjectFrame, AListThatShrinksFallsBackToItsLastPage) {
    // A page holds eight rows, so the ninth potion is alone on page two, where place 0 reports
    // position 8.
    Frame::List potions(9, {DB_Items::HPOT1, 1});
    const auto frame = open<Frame>(potions, *help);
    rig.click(NEXT_PAGE);
    clickRow(0);
    clickRow(0); // the focused row is silent
    EXPECT_EQ(heard, Values{8});

    potions.pop_back();
    frame->refreshArray(potions);
    EXPECT_TRUE(rig.shows("1\nof\n1"));
    EXPECT_TRUE(rig.shows("Heal Potion I"));
    EXPECT_FALSE(frame->getObject());
}

TEST_F(ObjectFrame, TheFocusedRowIsLitOnEveryReturnOfItsPageAndAClickLightsIt) {
    using Lit = std::vector<std::string>;
    Frame::List potions;
    // The amounts differ, so the description of a lit row tells which one it is: x2 is position 1.
    for (int amount = 1; amount <= 9; ++amount)
        potions.push_back({DB_Items::HPOT1, amount});
    const auto frame = open<Frame>(potions, *help);
    clickRow(1);
    rig.click(NEXT_PAGE);
    EXPECT_EQ(litRows(), Lit{});
    rig.click(PREVIOUS_PAGE);
    EXPECT_EQ(litRows(), Lit{"x2"});

    // A rebuild puts it out, and turning the pages leaves it so; a click on it lights it, and says nothing new.
    frame->setupButtons();
    rig.click(NEXT_PAGE);
    rig.click(PREVIOUS_PAGE);
    EXPECT_EQ(litRows(), Lit{});
    clickRow(1);
    EXPECT_EQ(litRows(), Lit{"x2"});
    EXPECT_EQ(heard, Values{1});

    // A focus moved onto another page is lit when that page comes.
    frame->selectMove(8);
    EXPECT_EQ(litRows(), Lit{});
    rig.click(NEXT_PAGE);
    EXPECT_EQ(litRows(), Lit{"x9"});
    EXPECT_EQ(frame->getObjectFocus(), 8);
}

TEST_F(ObjectFrame, TheTypeAndTheOwnerDecideWhichRowsShowAndWork) {
    // Without MP the heal works in tDEFAULT but not in tBATTLE. With TBOMB1 as the one spell,
    // BOMB1 is listed in battle and BOMB2 is not.
    hero(0).setMP(0);
    hero(0).setSpells({DB_Spells::TBOMB1});
    constexpr int SILENT = -1;
    constexpr int CLOSED_UP = 1; // the potion after it has taken its place
    // The focus is a position in the list as passed in, hidden rows included: 0 means the row
    // works, -1 that it is shown but does nothing, and 1 that it is left out.
    const struct {
        int id;
        Frame::Type type;
        int reported;
    } cases[] = {
        {DB_Spells::HEAL1, Frame::tDEFAULT, 0},      {DB_Spells::HEAL1, Frame::tBATTLE, SILENT},
        {DB_Items::SPOTATK, Frame::tBATTLE, 0},      {DB_Items::SPOTATK, Frame::tMENU, SILENT},
        {DB_Items::BOMB1, Frame::tBATTLE, 0},        {DB_Items::BOMB2, Frame::tBATTLE, CLOSED_UP},
        {DB_Items::HPOT1, Frame::tSELL, 0},          {DB_Items::SUMPET, Frame::tSELL, SILENT},
        {DB_Items::HPOT1, Frame::tDISABLED, SILENT},
    };
    for (const auto [id, type, reported] : cases) {
        const auto frame = open<Frame>(Frame::List{{id, 1}, {DB_Items::HPOT2, 1}}, *help, type, &hero(0));
        clickRow(0);
        EXPECT_EQ(frame->getObjectFocus(), reported) << id << " in type " << type;
    }
}

TEST_F(ObjectFrame, EvenADisabledRowIsDescribedWhileItIsPointedAt) {
    open<Frame>(Frame::List{{DB_Items::SPOTATK, 1}}, *help, Frame::tMENU);
    clickRow(0);
    EXPECT_EQ(help->text(), DB_Items::getItem(DB_Items::SPOTATK).getDescription());
    // Place 3 holds no row, so pointing there brings back the text the help began with.
    clickRow(3);
    EXPECT_EQ(help->text(), "Pick one.");
}

TEST_F(ObjectFrame, SkillTabsComeInTheOrderOfTheSkillsAndFilterThem) {
    const Frame::List skills = {{DB_Spells::FIRE1, 1}, {DB_Spells::EARTHSTRIKE, 1}, {DB_Spells::FIRE2, 1}};
    const auto frame = open<Window_Object_Frame_Spell>(skills, *help);
    EXPECT_TRUE(readable().ends_with("|ALL|MAG|PHYS|"));
    rig.click("MAG");
    // MAG leaves FIRE1 and FIRE2, so place 1 reports 1, a position in the filtered list, while
    // getObject() answers with the third skill.
    clickRow(1);
    EXPECT_EQ(heard, Values{1});
    EXPECT_EQ(frame->getObject(), skills[2]);
}

TEST_F(ObjectFrame, TheItemViewsShortcutsLeaveTheFocusAlone) {
    const auto frame = open<Window_Object_Frame_Item>(*help, Frame::tBATTLE);
    clickRow(0);
    rig.click("OPTION");
    rig.click("BESTIARY");
    // The shortcuts report 100 and 101 through the same event as the rows, but these are not
    // positions, so the focus stays at 0.
    EXPECT_EQ(heard, (Values{0, 100, 101}));
    EXPECT_EQ(frame->getObjectFocus(), 0);
}

TEST_F(ObjectFrame, ArrangingIgnoresMPAndSortsTheHerosOwnSpells) {
    hero(0).setMP(0);
    hero(0).setSpells({DB_Spells::HEAL2, DB_Spells::FIRE1});
    open<Window_Object_Frame_Heal>(hero(0), *help);
    clickRow(0);
    rig.click("ARRANGE");
    clickRow(0);
    rig.click("TYPE");
    // Four clicks give three reports: the first is silent for want of MP, the two buttons report
    // -1, and the row reports 0 once arranging is on.
    EXPECT_EQ(heard, (Values{-1, 0, -1}));
    EXPECT_EQ(hero(0).getSpells(), (Values{DB_Spells::FIRE1, DB_Spells::HEAL2}));
}

TEST_F(ObjectFrame, EquipmentSortsBagByBag) {
    party().getInvWeapon() = {{DB_Weapons::SWD_BAL1, 1}, {DB_Weapons::SWD_BAL1, 2}};
    party().getInvArmor() = {{DB_Armors::FULLDEF1, 3}, {DB_Armors::FULLDEF1, 4}};
    const auto frame = open<Window_Object_Frame_Inventory>(*help);
    rig.click("EQUIP");
    rig.click("NUM");
    Values levels;
    for (int place = 0; place < 4; ++place) {
        clickRow(place);
        levels.push_back(frame->getObject().value().level);
    }
    // Higher levels come first within each bag. One sort over both bags would give 4, 3, 2, 1.
    EXPECT_EQ(levels, (Values{2, 1, 4, 3}));
}

TEST_F(ObjectFrame, AShopHasTabsOnlyForWhatItSells) {
    open<Window_Object_Frame_Buy>(Window_Object_Frame_Buy::Stock{{DB_Object::tHEAL, {{DB_Items::HPOT1, 1}}},
                                                                 {DB_Object::tWEAPON, {{DB_Weapons::SWD_BAL1, 1}}}},
                                  *help);
    const std::string price = std::to_string(DB_Items::getItem(DB_Items::HPOT1).getPrice());
    EXPECT_EQ(readable(), "|1\nof\n1|Heal Potion I|x1 " + price + " G|HEAL|WEAPON|");
}

} // namespace
