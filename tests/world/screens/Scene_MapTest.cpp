#include "world/screens/Scene_Map.h"

#include "support/OnScreen.h"
#include "world/DB_Map.h"
#include "world/screens/Window_Map_Action.h"

namespace {

using enum DB_Map::Id;

class WorldMap : public OnScreen {
protected:
    WorldMap() { party().setMainQuest(DB_Events::NO_QUEST); }

    void show(int node) {
        Game_System::sceneChange(*make<Scene_Map>(node));
        rig.until("ENTER");
    }

    /// Where on the screen the clips of this name are.
    static std::vector<Point> placesOf(std::string_view name, const Node& within = stage()) {
        std::vector<Point> places;
        if (const auto* clip = dynamic_cast<const Clip*>(&within); clip && clip->name() == name)
            places.push_back(clip->localToGlobal());
        for (const auto& child : within.children())
            std::ranges::copy(placesOf(name, *child), std::back_inserter(places));
        return places;
    }
};

TEST_F(WorldMap, ThePartyTravelsOnlyToOpenNeighbours) {
    constexpr Point RIGHT_ARROW = {524, 196}; // beside its disc, but within its button
    show(CH5_SNOW2);
    rig.click(RIGHT_ARROW);
    EXPECT_TRUE(rig.shows("ENTER"));

    party().openMapNode(SKI);
    show(CH5_SNOW2);
    rig.click(RIGHT_ARROW);
    EXPECT_EQ(party().getCurrMap(), SKI);
    const long departure = rig.frames();
    rig.until("ENTER");
    EXPECT_EQ(rig.frames() - departure, 68);
    EXPECT_EQ(placesOf("mcChibiD"), (std::vector<Point>{{384, 208}}));

    show(ARENA);
    EXPECT_EQ(rig.find<Scene_Map>()->getCurrNodeId(), SKI);
}

TEST_F(WorldMap, NoArrowHidesTheNameOfAPlace) {
    constexpr double ENTER_ROW = 384;
    party().openMapNode(CH1_FOREST2); // its name lies right under the left arrow of the first dungeon
    const auto isPlaceName = [](const std::string& text) {
        return std::ranges::any_of(DB_Map::createNodes(), [&text](const auto& place) { return place.label == text; });
    };
    const auto expectAllNamesInSight = [&](int node) {
        show(node);
        const std::vector<Rect> covered = rig.find<Window_Map_Action>()->coveredAreas();
        ASSERT_FALSE(covered.empty()) << node;
        for (const auto& [text, box, overflows] : rig.texts()) {
            for (const Rect& area : covered) {
                // A name at the foot of the screen, behind the enter buttons, has nowhere else to go, nor has one
                // whose place is itself under a button or off the screen.
                const double middle = box.x + box.width / 2;
                const bool isPlaceHidden = (middle >= area.x && middle < area.x + area.width) || middle >= 800;
                if (isPlaceName(text) && area.y < ENTER_ROW && !isPlaceHidden) {
                    const Rect overlap = area.intersected(box);
                    EXPECT_FALSE(overlap.width > 2 && overlap.height > 2) << text << " beside " << node;
                }
            }
        }
    };
    expectAllNamesInSight(CH1_FOREST1);
    party().openMapNode(SMALLTOWN);
    expectAllNamesInSight(CH1_FOREST2);
    expectAllNamesInSight(SMALLTOWN);

    // After the ending, the difficulty badge at the top covers the name of a fishing spot.
    party().completeQuest(DB_Events::MQ6_OP1);
    party().setMapNodes(std::vector<bool>(DB_Map::NUM_NODES, true));
    expectAllNamesInSight(CH3_BRIDGE1);
    expectAllNamesInSight(CH1_FOREST2); // the Sunken Ruins lie just left of the buttons at the edge
    // The Lao Prison lies under the options icon itself: its name comes out whole to the left of the column.
    const auto prison = rig.findText("Lao Prison");
    ASSERT_TRUE(prison);
    EXPECT_GT(prison->box.width, 56); // not cut short by the edge of the screen
    for (const Rect& area : rig.find<Window_Map_Action>()->coveredAreas()) {
        const Rect overlap = area.intersected(prison->box);
        EXPECT_FALSE(overlap.width > 2 && overlap.height > 2);
    }
    const auto badge = rig.findText("DIFFICULTY");
    ASSERT_TRUE(badge);
    for (const auto& [text, box, overflows] : rig.texts())
        EXPECT_FALSE(text == "Fish" && box.intersects({badge->box.x - 40, badge->box.y - 4, badge->box.width + 80,
                                                       badge->box.height + 32}));

    // The Small Bridge's name sits just under the down arrow from Smalltown, with the enter button below it.
    show(SMALLTOWN);
    const auto bridge = rig.findText("Small Bridge");
    ASSERT_TRUE(bridge);
    for (const Rect& area : rig.find<Window_Map_Action>()->coveredAreas()) {
        const Rect overlap = area.intersected(bridge->box);
        EXPECT_FALSE(overlap.width > 2 && overlap.height > 2);
    }
}

TEST_F(WorldMap, TwoNamesOnOneLineNeverRunTogether) {
    // Beside each of these one name makes way for a button and comes to rest on the line of another.
    party().completeQuest(DB_Events::MQ6_OP1);
    party().setMapNodes(std::vector<bool>(DB_Map::NUM_NODES, true));
    const auto isPlaceName = [](const std::string& text) {
        return std::ranges::any_of(DB_Map::createNodes(), [&text](const auto& place) { return place.label == text; });
    };
    for (const int node : {OP3, DESERTTOWN, CH1_FOREST1}) {
        show(node);
        std::vector<Rect> names;
        for (const auto& [text, box, overflows] : rig.texts())
            if (isPlaceName(text))
                names.push_back(box);
        for (std::size_t i = 0; i < names.size(); ++i)
            for (std::size_t j = i + 1; j < names.size(); ++j) {
                const Rect& a = names[i];
                const Rect& b = names[j];
                if (std::min(a.bottom(), b.bottom()) - std::max(a.y, b.y) <= 2)
                    continue;
                EXPECT_GE(std::max(a.x, b.x) - std::min(a.right(), b.right()), 2) << "beside " << node;
            }
    }
}

TEST_F(WorldMap, MarkersShowQuestsAndJobs) {
    party().openMapNode(SMALLTOWN);
    for (int quest = DB_Events::MQ1_INTRO; quest <= DB_Events::MQ1_BRIDGE; ++quest)
        party().completeQuest(quest);
    party().setMainQuest(DB_Events::MQ4_TOWER);
    show(SMALLTOWN);
    EXPECT_EQ(placesOf("mcNodeMainQuest"), (std::vector<Point>{{768, 0}}));
    EXPECT_EQ(placesOf("mcNodeSideQuest"), (std::vector<Point>{{384, 208}}));

    party().setSideQuest(DB_Events::SQ_G);
    show(SECRET1);
    EXPECT_EQ(placesOf("mcNodeSideQuest"), (std::vector<Point>{{384, 208}}));
}

TEST_F(WorldMap, AfterTheEndingDungeonsOfferHardModeAndShowTheirDifficulty) {
    show(CH2_MINE1);
    EXPECT_FALSE(rig.shows("HARD MODE") || rig.shows("DIFFICULTY"));

    party().completeQuest(DB_Events::MQ6_OP1);
    for (const auto& [node, hard, badge] : {std::tuple(OP2, false, true),
                                            {KOOHII1, false, false},
                                            {SECRET1, true, false},
                                            {SMALLTOWN, false, false},
                                            {CH2_MINE1, true, true}}) {
        show(node);
        EXPECT_EQ(rig.shows("HARD MODE"), hard) << node;
        EXPECT_EQ(placesOf("mcExDifficulty2").size(), badge) << node;
    }
    rig.click("[X]ENTER");
    rig.until("Mine Floor 1");
    EXPECT_TRUE(party().isHardMode());
}

} // namespace
