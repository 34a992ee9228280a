/*
 * Bakes the same folders again and again to check that a bake makes just what has changed,
 * restores damaged results and reports broken sources. The library and cache last for the whole of
 * a test, so the order of steps matters: the names that bake() returns are those made anew since
 * the bakes before it. A failed source must not take the sound ones with it.
 */
#include "bake/BakeFixture.h"

#include <chrono>
#include <fstream>

namespace {

using BakeTest = BakeFixture;

const std::string VIEW = "viewBox='0 0 8 8'";

TEST_F(BakeTest, TouchingOneDrawingBakesOnlyWhatDependsOnIt) {
    // Two pictures from one file: gem borrows its stone from the kit, while bar depends on the
    // width alone.
    const auto writeSheet = [&](const std::string& width) {
        write("art/icons.svg", svg(VIEW, "<include href='/_kit.svg'/><svg id='gem'><use href='#stone'/></svg>"
                                         "<svg id='bar'><rect height='2' width='" +
                                             width + "'/></svg>"));
    };
    write("art/_kit.svg", svg("", "<defs><circle id='stone' r='4'/></defs>"));
    write("art/card.svg", svg(VIEW, "<picture name='gem' transform='scale(.5)'/>"));
    writeSheet("3");
    // The first bake makes everything, the font included. The kit yields no picture of its own,
    // and the second bake finds nothing to do.
    EXPECT_EQ(bake(), (Names{"fontMain", "bar", "card", "gem"}));
    EXPECT_EQ(bake(), Names{});

    writeSheet("5.0");
    // The sheet's file has changed, but gem's part of it has not, so gem and the card that shows
    // it are left alone.
    EXPECT_EQ(bake(), Names{"bar"});
    write("art/_kit.svg", svg("", "<defs><circle id='stone' r='6.0'/></defs>"));
    // The change travels along the chain: the stone is in gem, and gem is in card. The bar uses
    // neither.
    EXPECT_EQ(bake(), (Names{"card", "gem"}));

    // Read before the width goes back to 3, to show afterwards that the library really holds the
    // earlier bar again although nothing was made.
    const std::string wide = library->read(picture("bar").file);
    writeSheet("3");
    EXPECT_EQ(bake(), Names{}) << "the cache still knows the first bar";
    EXPECT_NE(library->read(picture("bar").file), wide);
}

TEST_F(BakeTest, LostFilesComeBackAndStaleOnesGo) {
    write("art/dot.svg", svg(VIEW, "<circle r='4'/>"));
    bake();
    const std::string file = library->path(picture("dot").file);
    std::filesystem::remove(file);
    bake();
    EXPECT_TRUE(std::filesystem::exists(file));

    // Kept as the measure for the repairs below, which must give back the same bytes.
    const std::string whole = Files::read(file);
    std::filesystem::resize_file(file, 5); // and so the cache's own file, to which it is linked
    // With the cached copy cut short as well, the picture cannot be fetched from there and has to
    // be made again.
    EXPECT_EQ(bake(), Names{"dot"});
    EXPECT_EQ(Files::read(file), whole);

    // A byte changed in place keeps the size; the change is made a second later, as a player's would be.
    {
        // Opened for reading as well as writing, so that the rest of the file is kept. The block
        // closes the stream, and so writes the byte out, before the file's time is set.
        std::fstream changed(file, std::ios::binary | std::ios::in | std::ios::out);
        changed.seekp(static_cast<std::streamoff>(whole.size() / 2));
        // Flipping one bit makes sure that the new byte differs from the old one, whatever it was.
        changed.put(static_cast<char>(whole[whole.size() / 2] ^ 0x10));
    }
    // Moves the time on explicitly, so the test need not wait or depend on how finely the disk
    // keeps time.
    std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) + std::chrono::seconds(1));
    EXPECT_EQ(bake(), Names{"dot"});
    EXPECT_EQ(Files::read(file), whole);

    // A folder in the place of a file or of the index goes, with what it holds.
    for (const std::string& place : {file, folder / "library/index"}) {
        std::filesystem::remove(place);
        // The inner folder makes the place a folder that is not empty, which a plain remove would
        // refuse.
        std::filesystem::create_directories(place + "/inside");
        bake();
        EXPECT_TRUE(std::filesystem::is_regular_file(place)) << place;
    }
    EXPECT_EQ(Files::read(file), whole);

    std::filesystem::remove(folder / "assets/art/dot.svg");
    bake();
    // Without its drawing the picture leaves the index and its file leaves the disk, while the
    // font stays.
    EXPECT_EQ(library->picture("dot"), nullptr);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(library->read(library->file("fontMain")->file), "letters");
}

TEST_F(BakeTest, ABrokenSourceIsReportedAtItsLineUntilItIsMended) {
    struct Case {
        std::string text;
        int line;
        std::string says;
    };
    // Writes one broken source, checks the first problem's place and wording, and removes the
    // source so that the next case starts clean.
    const auto expectReported = [&](const std::string& file, const Case& broken) {
        SCOPED_TRACE(broken.text);
        write(file, broken.text);
        const Names problems = tryBake().problems;
        ASSERT_FALSE(problems.empty());
        EXPECT_TRUE(problems[0].starts_with(file + ":" + std::to_string(broken.line) + ": ")) << problems[0];
        EXPECT_NE(problems[0].find(broken.says), std::string::npos) << problems[0];
        // A second bake must report the same again: a failure may not be remembered as work done.
        EXPECT_EQ(tryBake().problems, problems);
        // The sound drawing stays in the library while the other source is broken.
        EXPECT_NE(library->picture("dot"), nullptr);
        std::filesystem::remove(folder / ("assets/" + file));
    };
    // Several cases below need this drawing: some show it, and one clashes with its name.
    write("art/dot.svg", svg(VIEW, "<circle r='4'/>"));

    for (const Case& broken : std::vector<Case>{
             {svg(VIEW, "<g>\n</path> "), 3, "path"},
             {svg("", "<g/>"), 1, "viewBox"},
             {svg(VIEW, "<g/>\n<g data-pivto='1 1'/>"), 3, "data-pivto"},
             {svg(VIEW, "<use href='#nothing'/>"), 2, "'nothing'"},
             {svg(VIEW, "<include href='_absent.svg'/>"), 2, "_absent.svg"},
             {svg(VIEW, "<include href='x.svg'/>"), 2, "itself"},
             {svg(VIEW, "<picture name='absent'/>"), 2, "'absent'"},
             {svg(VIEW, "<picture name='x'/>"), 2, "itself"},
             {svg(VIEW, "<style data-variant='v' data-show='hat'/>"), 2, "'hat'"},
             {svg(VIEW, "<svg id='v' data-zoom='big'/>"), 2, "data-zoom"},
             {svg(VIEW, "<svg id='dot'/>"), 2, "art/dot.svg:1"},
             {svg(VIEW, "<svg id='../../out'/>"), 2, "name"},
             {svg(VIEW + " data-parts='true'", "<g id='a' data-with='b'/><g id='b' data-with='a'/>"), 2, "circle"},
             {svg(VIEW + " data-motion='absent'", ""), 1, "'absent'"},
         })
        expectReported("art/x.svg", broken);

    for (const Case& broken : std::vector<Case>{
             {"[a]\nframes = = 3", 2, ""},
             {"[a]\nframes = 2\nlayer = []", 3, "'layer'"},
             {"[a]\nlayers = [\n{ show = 'dot' },\n{ show = 'dot', size = 3 }]", 4, "'size'"},
             {"[a]\nactions = { 1 = 'jump away' }", 2, "'away'"},
             {"[a]\nactions = { 2 = 'stop' }", 2, "no frame 2"},
             {"[a]\nlayers = [{ show = 'dot', keys = '1 z=2' }]", 2, "'z'"},
             {"[a]\nlayers = [{ show = 'dot', keys = '1; 3 x=1' }]", 2, "key at 3"},
             {"[a]\nlayers = [{ show = 'dot', colour = 'red' }]", 2, "colour"},
             {"[a]\nlayers = [{ show = '$body' }]", 2, "$body"},
             {"[a]\nvars = { b = '$b' }\nlayers = [{ show = '$b' }]", 2, "itself"},
             {"[a]\nlike = 'absent'", 2, "'absent'"},
             {"[a]\nlike = 'a'", 2, "itself"},
             {"[a]\nlayers = [{ show = 'b' }]\n[b]\nlayers = [{ show = 'a' }]", 1, "itself"},
         })
        expectReported("clips/x.toml", broken);

    write("clips/first.toml", "[a]");
    expectReported("clips/x.toml", {"\n[a]", 2, "clips/first.toml:1"});
    // With the broken file removed, the bake has no problems left.
    bake();
}

} // namespace
