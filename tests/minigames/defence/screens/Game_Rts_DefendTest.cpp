/*
 * Drives the defence screens as a player would, by clicking on points and labels, and checks both
 * what is shown and what happens in the field beneath. `PointerCommander` keeps the decisions of
 * `Commander` but turns each order into clicks, so a whole level can be won through the interface.
 * The other tests look at closing screens, at a selected mercenary that disappears and at a double
 * click. `field()` reaches into the open level, so a level has to be on screen before it is
 * called.
 */
#include "minigames/defence/screens/Game_Rts_Defend.h"

#include "minigames/defence/Commander.h"
#include "minigames/defence/screens/Game_Rts_Figure.h"
#include "minigames/defence/screens/Window_Rts_Defend_Info.h"
#include "runtime/audio/Mixer.h"
#include "support/OnScreen.h"
#include "units/ItemIds.h"

namespace {

using namespace DB_Rts;

constexpr Point MENU_BUTTON = {768, 416};
// gridToPixel gives a cell's corner, and half of its 48 pixels leads to the middle.
constexpr Point HALF_CELL = {24, 24};

Point middleOf(Vec2i cell) {
    return Rts_Grid::gridToPixel(cell) + HALF_CELL;
}

// Buttons stand 64 pixels apart: index 0 is at x 64, index 2 at x 192.
Point barButton(long index) {
    return {64.0 + 64.0 * static_cast<double>(index), 416};
}

/// Gives its orders as a player has to.
class PointerCommander : public Commander {
public:
    PointerCommander(Game_Rts_Field& field, Rig& rig) : Commander(field), myRig(rig) {}

private:
    void orderHire(int type, Vec2i cell) override {
        // The place in the build list is also the place on the bar. A type that isn't in the list
        // would give a click beyond the last button.
        myRig.click(barButton(std::ranges::find(myField.buildList(), type) - myField.buildList().begin()));
        myRig.click(middleOf(cell));
    }
    void orderMove(Game_Rts_Tower& tower, Vec2i cell) override {
        // The target is clicked only if MOVE was on offer; otherwise that click would be taken for
        // something else.
        if (command(tower, "MOVE"))
            myRig.click(middleOf(cell));
    }
    void orderUpgrade(Game_Rts_Tower& tower) override { command(tower, "UPGRADE"); }

    /// An enemy in the way may take the click.
    bool command(const Game_Rts_Tower& tower, std::string_view order) {
        // Selects the tower at its present position, which changes while it walks. If the label
        // doesn't appear, the order is dropped and the caller is told.
        myRig.click(tower.position + HALF_CELL);
        const bool offered = myRig.shows(order);
        if (offered)
            myRig.click(order);
        return offered;
    }

    Rig& myRig;
};

class DefenceScreen : public OnScreen {
protected:
    // Looked up anew on each call, so it follows whichever level is open.
    Game_Rts_Field& field() { return rig.find<Game_Rts_Defend>()->field(); }
};

TEST_F(DefenceScreen, TheFirstLevelIsPlayedThroughItsTutorialToItsReward) {
    party().addInventory({DB_Items::RTS_WAR, 1});
    party().addInventory({DB_Items::RTS_ARCHER, 1});
    rig.open("defence");
    SeededRandom rows(1);
    // In place before the level starts and until the test ends, so the battle runs the same way
    // each time.
    const Injected<Random> rowsInjection(rows);
    rig.click("Start");

    rig.until("HEY THERE!");
    rig.click(barButton(0));
    EXPECT_FALSE(rig.shows("WARRIOR")) << "hiring is locked";
    rig.until("CLICK ON A UNIT TO HIRE");
    rig.click(barButton(0));
    rig.until("CLICK ON AN AREA");
    rig.click(middleOf({12, 3}));
    EXPECT_TRUE(rig.shows("Gold: 100"));
    rig.wait(300);
    // The earlier prompt began with the same words, so the whole text is compared to tell the two
    // apart.
    EXPECT_EQ(rig.findText("CLICK ON A UNIT").value().text, "CLICK ON A UNIT");
    rig.click(middleOf({12, 3}));
    rig.until("OR UPGRADE IT");
    rig.click("CANCEL");
    rig.wait(240);

    // Made only now, because the tutorial above wants particular clicks in a particular order.
    PointerCommander commander(field(), rig);
    for (int second = 0; second < 400 && field().outcome() == Game_Rts_Field::UNDECIDED; ++second) {
        commander.giveOrder();
        rig.wait(FRAMES_PER_SECOND);
    }
    rig.until("VICTORY!");
    rig.until("Miner Coupon");
    rig.click(MENU_BUTTON);
    EXPECT_FALSE(rig.shows("RESUME")) << "leaving by the menu would let the rewards be won again";

    rig.click("BACK");
    EXPECT_EQ(party().numInventory(DB_Items::UPGRADE1), 20);
    EXPECT_TRUE(rig.shows("LEVEL 2"));
    rig.click("Start");
    rig.until("MINERS PROVIDE");
}

TEST_F(DefenceScreen, TheViewerAndTheLevelScreenCloseWithoutASound) {
    rig.open("mercenaries");
    rig.open("defence");
    rig.click("View Mercenaries");
    // BACK closes the viewer and EXIT the level screen beneath it, so the order matters.
    for (const std::string_view button : {"BACK", "EXIT"}) {
        rig.wait(30); // past a double click
        rig.click(button);
        EXPECT_EQ(std::ranges::count(Mixer::get().playing(), "Sound_Cancel"), 0) << button;
    }
    EXPECT_FALSE(rig.shows("View Mercenaries"));
}

TEST_F(DefenceScreen, AFallenMercenaryGoesEvenWhileSelected) {
    rig.open("mercenaries");
    rig.open("defence-level", {"7"});
    field().hire(T_LIGHTNING01, {12, 3});
    rig.click(middleOf({12, 3}));
    // Kept across the sale, so the test also relies on the info window staying open when its
    // mercenary goes.
    const Clip& healthBar = *rig.find<Clip>(*rig.find<Window_Rts_Defend_Info>());
    EXPECT_EQ(healthBar.currentFrame(), 100);
    field().sell(*field().army().arrTowers.at(0));
    rig.wait(5);
    EXPECT_EQ(healthBar.currentFrame(), 1) << "there is no frame 0";
    EXPECT_TRUE(rig.find<Game_Rts_Figure>()) << "it is still falling";
    rig.wait(30);
    EXPECT_FALSE(rig.find<Game_Rts_Figure>());

    // These clicks would send a living mercenary off; with the selected one gone, the army must
    // stay empty.
    rig.click(middleOf({12, 3}));
    rig.click("MOVE");
    rig.click(middleOf({10, 3}));
    EXPECT_TRUE(field().army().arrTowers.empty());
}

TEST_F(DefenceScreen, ADoubleClickOnMoveSendsNobodyOff) {
    rig.open("defence-level", {"7"});
    const auto warrior = field().hire(T_WAR01, {12, 3});
    rig.click(middleOf({12, 3}));
    rig.click("MOVE");
    // Clicks again on the very spot of MOVE. This must not count as the destination, so that the
    // next click can still set it.
    rig.click(stage().pointer());
    rig.click(middleOf({8, 1}));
    EXPECT_EQ(warrior->getGoalLoc(), (Vec2i{8, 1}));
}

} // namespace
