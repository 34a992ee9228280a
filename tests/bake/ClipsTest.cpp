/*
 * Bakes small clip sources and checks the frames, layers and keys that come out. Each test writes
 * its TOML or SVG, calls bake() and then reads clips by name from the library. A changed source
 * shows only after another bake().
 */
#include "bake/BakeFixture.h"
#include "bake/clips/Keys.h"

namespace {

using ClipsTest = BakeFixture;
using enum LayerAsset::Kind;

Names shown(const ClipAsset& clip) {
    Names names;
    for (const LayerAsset& layer : clip.layers)
        names.push_back(layer.shows);
    return names;
}

TEST_F(ClipsTest, LabelsActionsAndKeysBecomeFrames) {
    write("clips/a.toml", R"(
        [door]
        frames = 12
        labels = { open = 5, shut = 10 }
        actions = { 10 = "sound creak; jump open|1", 2 = "hold any" }
        layers = [
          { show = "door", frames = "open", keys = "1 x=3 scale=2; 5; 13 sy=4 back" },
          { show = "knob", frames = 7 },
          { show = "undrawn" },
        ]
        [knob])");
    bake();
    const ClipAsset& door = clip("door");
    // The two steps at frame 10 become two actions, and the one at frame 2 comes before them
    // although it is written last.
    ASSERT_EQ(door.actions.size(), 3U);
    EXPECT_EQ(door.actions[0].frames.size(), 12U);
    EXPECT_EQ(door.actions[1].sound, "creak");
    EXPECT_EQ(door.actions[2].frames, (std::vector{5, 1}));

    const LayerAsset& leaf = door.layers.at(0);
    // A label's stretch ends just before the next label: open is at 5 and shut at 10, so the layer
    // runs from 5 to 9.
    EXPECT_EQ(std::tuple(leaf.kind, leaf.firstFrame, leaf.lastFrame), std::tuple(Picture, 5, 9));
    EXPECT_EQ(std::tuple(door.layers.at(1).kind, door.layers.at(1).lastFrame), std::tuple(Clip, 7));
    // A key keeps what earlier keys set: x and scale come from frame 1, then sy overrides the
    // vertical half of scale.
    const Keyframe& last = leaf.keys.at(2);
    EXPECT_EQ(std::tuple(last.pose.x, last.pose.scaleX, last.pose.scaleY, last.ease),
              std::tuple(3, 2, 4, Ease::BackOut));
}

TEST_F(ClipsTest, AClipTakesAfterAnotherWithItsOwnVars) {
    write("clips/z.toml", R"(
        [walker]
        template = true
        frames = "$length"
        vars = { length = 8, size = 1, area = [0, 0, 3, 4] }
        box = "$area"
        layers = [{ show = "${body}_side", keys = "scale=$size" }]
        over = [{ show = "dust" }])");
    write("clips/a.toml", R"(
        [slime]
        like = "walker"
        vars = { body = "blob", size = 0.5 }
        [king]
        like = "slime"
        vars = { length = 20 }
        over = [{ show = "crown" }]
        under = [{ show = "cape" }])");
    bake();
    // walker is a template: it lends its layers but is not baked under its own name.
    EXPECT_EQ(library->names(Library::Kind::Clip), (Names{"king", "slime"}));
    EXPECT_EQ(shown(clip("king")), (Names{"cape", "blob_side", "dust", "crown"}));
    EXPECT_EQ(clip("king").frameCount, 20);
    EXPECT_EQ(clip("king").box, (Rect{0, 0, 3, 4}));
    // The nearest value wins along king, slime, walker: this size is slime's, the length king's
    // own and the area walker's.
    EXPECT_EQ(clip("king").layers.at(1).keys.at(0).pose.scaleY, 0.5);
}

TEST_F(ClipsTest, PartsMoveWithinTheWholeFigure) {
    write("art/imp.svg", svg("viewBox='-16 -16 32 32' data-motion='nod' data-zoom='2'", R"(
        <circle id='hair' data-with='head' r='1'/><circle id='body' r='2'/><circle r='3'/>
        <circle id='head' data-pivot='5 0' r='4'/>)"));
    write("clips/a.toml", R"(
        [nod]
        template = true
        frames = 10
        parts."he* wing" = "1; 11 x=10 rot=20"
        [roll]
        like = "imp"
        keys = "1 scale=2; 11 rot=180"
        [die]
        frames = 10
        actions = { 10 = "stop" }
        layers = [{ figure = "imp", frames = [6, 10], keys = "6; 10 alpha=0", parts.head = "6; 10 y=8" }])");
    bake();
    const ClipAsset& imp = clip("imp");
    EXPECT_EQ(shown(imp), (Names{"imp/hair", "imp/body", "imp/_2", "imp/head"}));
    // hair goes with the head and shares its pivot, 5 doubled by the zoom.
    EXPECT_EQ(imp.layers.at(0).pivot, (Point{10, 0}));
    EXPECT_EQ(imp.layers.at(0).keys.back().pose.rotation, 20);
    EXPECT_EQ(imp.layers.at(1).keys.size(), 1U);

    // Halfway, the head's pivot is 15 out along a figure that is doubled and turned to point down.
    const Pose head = poseAt(clip("roll").layers.at(3).keys, 6);
    // By frame 6 the head is 5 beyond its pivot at 10, and 15 doubled is 30. The figure has turned
    // 90 and the nod adds 10.
    EXPECT_NEAR(head.x + 10, 0, 0.2);
    EXPECT_NEAR(head.y, 30, 0.2);
    EXPECT_NEAR(head.rotation, 100, 0.3);

    // A figure fades as one picture, its parts keeping the outer clip's time.
    ASSERT_EQ(clip("die").layers.size(), 1U);
    const ClipAsset& fading = clip(clip("die").layers[0].shows);
    // Frame 6 outside is frame 1 inside, so 3 lies halfway from 1 to 5, and the stop at 10 falls
    // on 5.
    EXPECT_EQ(poseAt(fading.layers.at(3).keys, 3).y, 4);
    EXPECT_EQ(fading.actions.at(0).frame, 5);
}

TEST_F(ClipsTest, ParticlesFlyTheSameInEveryBake) {
    const std::string source = R"(
        [burst]
        frames = 30
        layers = [
          { particles = "spark", count = 3, frames = [1, 30], life = 21, angle = 0, speed = 2, gravity = 0.1 },
          { particles = "spark", life = [5, 9], speed = [1, 5] },
          { particles = "flake", frames = 28, life = 10, angle = 90, speed = 1, wrap = true },
        ])";
    write("clips/a.toml", source);
    bake();
    const std::vector<LayerAsset> layers = clip("burst").layers;
    ASSERT_EQ(layers.size(), 6U);
    // Three births over 30 frames come 10 apart, at 1, 11 and 21. The last would outlive the layer
    // and is cut at 30.
    EXPECT_EQ(std::pair(layers[2].firstFrame, layers[2].lastFrame), std::pair(21, 30));
    EXPECT_LE(layers[0].keys.size(), 5U);
    EXPECT_NEAR(poseAt(layers[0].keys, 11).x, 20, 0.01);
    EXPECT_NEAR(poseAt(layers[0].keys, 11).y, 4.5, 0.7);
    // The flake lives from 28 to 37, so its last seven frames wrap round to 1 to 7, starting 3
    // steps into the fall.
    EXPECT_EQ(std::pair(layers[5].firstFrame, layers[5].lastFrame), std::pair(1, 7));
    EXPECT_NEAR(layers[5].keys[0].pose.y, 3, 0.01);

    write("clips/a.toml", "[another]\nlayers = [{ particles = 'spark' }]\n" + source);
    bake();
    // A clip put in front must not shift this one's random draws.
    EXPECT_EQ(clip("burst").layers.at(3).keys.back().pose.x, layers[3].keys.back().pose.x);
}

} // namespace
