#include "playtest/Footing.h"

#include "support/OnScreen.h"
#include "world/Game_Room.h"

namespace {

using Footing_Walls = OnScreen;

/// A piece whose box is cut short of its art, so that its art hangs down over the floor below the box.
Game_Room roomWithPiece(int boxHeight) {
    Game_Room room;
    room.walls.emplace_back("mcCaveMid", 160, boxHeight, 200, 200);
    return room;
}

TEST_F(Footing_Walls, ArtThatHangsBelowItsBoxIsStoodOnAndArtInsideItIsNot) {
    Footing footing;
    std::vector<Footing::Place> places;
    const Footing::Count cut = footing.measure(roomWithPiece(8), &places);
    EXPECT_GT(cut.on, 0);
    ASSERT_FALSE(places.empty());
    EXPECT_EQ(places.front().art, "mcCaveMid");
    for (const Footing::Place& place : places)
        EXPECT_GE(place.y, 208) << "a place above the piece is drawn behind it";

    const Footing::Count whole = footing.measure(roomWithPiece(96));
    EXPECT_EQ(whole.on, 0);
    EXPECT_LT(whole.free, cut.free);
}

} // namespace
