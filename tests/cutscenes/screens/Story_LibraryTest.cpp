#include "cutscenes/screens/Story_Library.h"

#include "common/TemporaryFolder.h"
#include "cutscenes/Story_Cast.h"
#include "runtime/Injected.h"
#include "runtime/library/Library.h"
#include "runtime/platform/Desktop.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

TEST(Story_Library, ADamagedScriptNamesItsFileAndLine) {
    const Library installed(Desktop::libraryFolder("orvanta"));
    const TemporaryFolder folder;
    std::ofstream(folder / "cast.txt") << installed.read(installed.file(Story_Cast::ASSET)->file);
    std::ofstream(folder / "broken.txt") << installed.read(installed.file("CS_C1_INTRO")->file)
                                         << "\nThis line names nobody\n";
    const int brokenLine = [&] {
        std::ifstream file(folder / "broken.txt");
        int lines = 0;
        for (std::string line; std::getline(file, line);)
            ++lines;
        return lines;
    }();
    Library::writeIndex(folder.path(), {.files = {{.name = std::string(Story_Cast::ASSET), .file = "cast.txt"},
                                                  {.name = "CS_BROKEN", .file = "broken.txt"}}});
    const Library damaged(folder.path());
    const Injected<const Library> injected(damaged);

    try {
        Story_Library::load("CS_BROKEN");
        ADD_FAILURE() << "the script was read";
    } catch (const LibraryError& error) {
        EXPECT_EQ(std::string(error.what()), "The game's library is damaged: " + (folder / "broken.txt") + ":" +
                                                 std::to_string(brokenLine) +
                                                 ": expected: SPEAKER MOOD: The line. [DIRECTIONS]");
    }
}

} // namespace
