/*
 * Feeds `Story_Library::load` deliberately damaged libraries and checks the exact message of the
 * error it throws. Each test builds its damaged library in a folder of its own from pieces of the
 * installed one, opens it and puts it in place through `Injected`, because `load` is given only a
 * script name.
 */
#include "cutscenes/screens/Story_Library.h"

#include "common/TemporaryFolder.h"
#include "cutscenes/Story_Cast.h"
#include "runtime/Injected.h"
#include "runtime/library/Library.h"
#include "runtime/platform/Desktop.h"
#include "support/LibraryCopy.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

TEST(Story_Library, ADamagedScriptNamesItsFileAndLine) {
    const Library installed(Desktop::libraryFolder("orvanta"));
    const TemporaryFolder folder;
    // The cast is copied unharmed, so the added line in the script is the only damage that can be
    // reported.
    std::ofstream(folder / "cast.txt") << installed.read(installed.file(Story_Cast::ASSET)->file);
    std::ofstream(folder / "broken.txt") << installed.read(installed.file("CS_C1_INTRO")->file)
                                         << "\nThis line names nobody\n";
    // The bad line is the last one, so the number of lines is also its line number. Counting in
    // the written file stays right whether or not the original script ended with a line break.
    const int brokenLine = [&] {
        std::ifstream file(folder / "broken.txt");
        int lines = 0;
        for (std::string line; std::getline(file, line);)
            ++lines;
        return lines;
    }();
    // The index is written once both files are complete. Each stream above is a temporary, closed
    // at the end of its statement.
    Library::writeIndex(folder.path(), {.files = {{.name = std::string(Story_Cast::ASSET), .file = "cast.txt"},
                                                  {.name = "CS_BROKEN", .file = "broken.txt"}}});
    const Library damaged(folder.path());
    // Declared after the library it refers to, and so destroyed before it.
    const Injected<const Library> injected(damaged);

    try {
        Story_Library::load("CS_BROKEN");
        // Reached only if `load` did not throw, which would otherwise let the test pass unnoticed.
        ADD_FAILURE() << "the script was read";
    } catch (const LibraryError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "The game's library is damaged: " + (folder / "broken.txt") + ":" + std::to_string(brokenLine) +
                      ": expected: SPEAKER MOOD: The line. [DIRECTIONS]. " + LibraryError::MEND);
    }
}

TEST(Story_Library, TextThatIsNotUtf8IsDamageAtItsLine) {
    const Library installed(Desktop::libraryFolder("orvanta"));
    const std::string cast = installed.read(installed.file(Story_Cast::ASSET)->file);
    const std::string script = installed.read(installed.file("CS_C1_INTRO")->file);
    // Latin-1 in place of UTF-8, on the second line of either file.
    const auto spoilt = [](const std::string& text) {
        return text.substr(0, text.find('\n') + 1) + "# Caf\xe9\n" + text.substr(text.find('\n') + 1);
    };
    // One file is spoilt at a time, so the message must name the right one of the two.
    for (const bool inCast : {true, false}) {
        const TemporaryFolder folder;
        std::ofstream(folder / "cast.txt") << (inCast ? spoilt(cast) : cast);
        std::ofstream(folder / "intro.txt") << (inCast ? script : spoilt(script));
        Library::writeIndex(folder.path(), {.files = {{.name = std::string(Story_Cast::ASSET), .file = "cast.txt"},
                                                      {.name = "CS_C1_INTRO", .file = "intro.txt"}}});
        const Library damaged(folder.path());
        const Injected<const Library> injected(damaged);
        try {
            Story_Library::load("CS_C1_INTRO");
            ADD_FAILURE() << "the script was read";
        } catch (const LibraryError& error) {
            EXPECT_EQ(std::string(error.what()),
                      "The game's library is damaged: " + (folder / (inCast ? "cast.txt" : "intro.txt")) +
                          ":2: the line is not UTF-8 text. " + LibraryError::MEND);
        }
    }
}

TEST(Story_Library, AScriptCutShortInACopyOfTheLibraryIsNamed) {
    const Library installed(Desktop::libraryFolder("orvanta"));
    const std::string script = installed.file("CS_C1_INTRO")->file;
    // The index is copied as it stands and the script is cut afterwards, so the two no longer
    // agree. The message names the whole file and has no line number.
    const LibraryCopy copy({"index", installed.file(Story_Cast::ASSET)->file, script});
    copy.cut(script, 300);
    const Library damaged(copy.path());
    const Injected<const Library> injected(damaged);
    try {
        Story_Library::load("CS_C1_INTRO");
        ADD_FAILURE() << "the script was read";
    } catch (const LibraryError& error) {
        EXPECT_EQ(std::string(error.what()), "The game's library is damaged: " + (copy / script) +
                                                 " is not the file that the index records. " + LibraryError::MEND);
    }
}

} // namespace
