/*
 * Drives the title, save, options, map, credits and support screens through a rig that clicks
 * labels and reads back the text on show. The tests work on process-wide state in Game_System and
 * DB_Links, so each sets up its saves, options, links or failing store before opening a screen.
 * Results are judged by the screen, the save files, the address opened and what reaches standard
 * error.
 */
#include "core/DB_Links.h"
#include "core/screens/Scene_Title.h"
#include "core/screens/Window_Menu_Options.h"
#include "core/screens/Window_Menu_Save.h"
#include "core/screens/cCredits.h"
#include "core/screens/cSupport.h"
#include "support/MemoryStore.h"
#include "support/OnScreen.h"
#include "support/PlayedStory.h"
#include "ui/Screens.h"
#include "ui/mcAutoSave.h"
#include "units/DB_Element.h"
#include "world/MapIds.h"
#include "world/screens/Scene_Map.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

class FrontEnd : public OnScreen {
protected:
    // settings() gives access to one shared map, so the copy is put back here; otherwise links
    // assigned by one test would still be in force in the next.
    ~FrontEnd() override { DB_Links::settings() = myLinks; }

private:
    std::map<int, std::string> myLinks = DB_Links::settings();
};

TEST_F(FrontEnd, TheTitleLeadsToTheMapOfANewOrASavedGame) {
    constexpr int SAVED_NODE = DB_Data::STARTING_MAP + 1;
    // A node that the story has opened.
    playOpening();
    party().openMapNode(SAVED_NODE);
    party().setCurrMap(SAVED_NODE);
    // Index 2 is the slot that the menus label SAVE FILE 1, hence the label clicked below.
    ASSERT_TRUE(Game_System::saveData(2));

    Screens screens;
    // Notes the node asked for and returns a bare Node, so the test learns where the title leads
    // without building a map.
    screens.map = [this](int node) {
        heard.push_back(node);
        return make<Node>();
    };
    const Injected<const Screens> injected(screens);

    Game_System::sceneChange(*make<Scene_Title>());
    rig.until("LOAD GAME");
    rig.click("LOAD GAME");
    rig.click("[SAVE FILE 1]");
    rig.click("YES");
    EXPECT_EQ(readable(), "|");

    Game_System::sceneChange(*make<Scene_Title>());
    rig.until("NEW GAME");
    rig.click("NEW GAME");
    // The loaded node comes first. The new game then begins at STARTING_MAP, not at the node
    // loaded just before.
    EXPECT_EQ(heard, (std::vector<int>{SAVED_NODE, DB_Data::STARTING_MAP}));
}

TEST_F(FrontEnd, ASaveThatFailedSaysSo) {
    MemoryStore disk;
    disk.failing = true;
    int closed = 0;
    scene->add<Window_Menu_Save>([&] { ++closed; });
    rig.click("[SAVE FILE 1]");
    rig.click("YES");
    EXPECT_TRUE(rig.shows("SAVE FAILED!"));
    rig.click("BACK");
    EXPECT_EQ(closed, 1);

    // The store is still failing, so the notice is handed the result of an autosave that did not
    // succeed.
    scene->add<mcAutoSave>(Game_System::autoSave());
    rig.wait(10);
    EXPECT_EQ(readable(), "|SAVE FAILED!|");
}

// Binary mode keeps the bytes as they are on disk, for an exact comparison. A file that cannot be
// opened reads as an empty string.
std::string contentsOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

/// Catches what is written to standard error while it lives.
class StandardError {
public:
    StandardError() : myFile(std::tmpfile()), myKept(::dup(STDERR_FILENO)) {
        // Text buffered earlier is flushed to the real stream before descriptor and file are
        // swapped. myKept holds a duplicate of the old descriptor for the destructor to restore.
        std::fflush(stderr);
        ::dup2(::fileno(myFile), STDERR_FILENO);
    }
    ~StandardError() {
        // This flush must precede dup2, or text still buffered would land on the restored stream
        // instead of in the temporary file.
        std::fflush(stderr);
        ::dup2(myKept, STDERR_FILENO);
        ::close(myKept);
        std::fclose(myFile);
    }
    // A copy would restore and close the same descriptor and file a second time.
    StandardError(const StandardError&) = delete;
    StandardError& operator=(const StandardError&) = delete;

    std::string text() const {
        // The redirected descriptor and myFile share one file position. Reading to the end leaves
        // it there, so later messages are appended, and a second call returns the old text and the
        // new.
        std::fflush(stderr);
        std::rewind(myFile);
        std::string all;
        for (int c = std::fgetc(myFile); c != EOF; c = std::fgetc(myFile))
            all += static_cast<char>(c);
        return all;
    }

private:
    std::FILE* myFile;
    int myKept;
};

TEST_F(FrontEnd, ASaveThatWouldNotLoadReplacesNoSlot) {
    playOpening();
    ASSERT_TRUE(Game_System::saveData(2) && Game_System::autoSave());
    const std::string folder = rig.settings().saves;
    const std::string hand = folder + "/KZ4Save1.json";
    const std::string automatic = folder + "/KZ4SaveAuto.json";
    const std::string handBefore = contentsOf(hand);
    const std::string autoBefore = contentsOf(automatic);

    // Guards that nothing worn or learned gives.
    DB_Element::Resists guards = hero(0).getElementResists();
    guards[0] = 1000;
    hero(0).setElementResists(guards);
    const std::string why = ": the game would not load it again: a hero's element guards\n";

    const StandardError terminal;
    scene->add<Window_Menu_Save>();
    rig.click("[SAVE FILE 1]");
    rig.click("YES");
    EXPECT_TRUE(rig.shows("SAVE FAILED!"));
    EXPECT_FALSE(rig.shows("SAVE COMPLETE!"));
    // Compared inside EXPECT_TRUE so that a mismatch prints the short message rather than two
    // whole save files.
    EXPECT_TRUE(contentsOf(hand) == handBefore) << "the hand slot was replaced";
    EXPECT_NE(terminal.text().find("could not save KZ4Save1.json in " + folder + why), std::string::npos)
        << terminal.text();
    rig.click("BACK");

    // Entering the map autosaves, so the same unloadable hero now meets the automatic slot.
    Game_System::sceneChange(*make<Scene_Map>(DB_Data::STARTING_MAP));
    rig.wait(10);
    EXPECT_TRUE(rig.shows("SAVE FAILED!"));
    EXPECT_TRUE(contentsOf(automatic) == autoBefore) << "the autosave was replaced";
    EXPECT_NE(terminal.text().find("could not save KZ4SaveAuto.json in " + folder + why), std::string::npos)
        << terminal.text();
}

TEST_F(FrontEnd, OptionsFromAStrangeSaveStillNameAChoice) {
    // Written straight to the fields, as values out of range: 1e12 reads as FULL, -5 as OFF, 59 as
    // 5 and speed 9 as FASTEST.
    Game_System::_opVolMus = 1e12;
    Game_System::_opVolSnd = -5;
    Game_System::_opVolVce = 59;
    Game_System::opMsgSpd = 9;
    scene->add<Window_Menu_Options>(nullptr);
    EXPECT_TRUE(readable().ends_with("Music\nVolume|FULL|S. E.\nVolume|OFF|Voice\nVolume|5|Message\nSpeed|FASTEST|"));
    rig.click({256, 256});
    // The click steps down from the 5 on show to 4, stored as 40; the odd 9 of 59 is not carried
    // along.
    EXPECT_EQ(Game_System::opVolVce(), 40);
}

TEST_F(FrontEnd, OnlyWebAddressesGetAButtonAndAreOpened) {
    DB_Links::settings() = {{DB_Links::ME, "file:///etc/passwd"},
                            {DB_Links::SPONSOR, "https://example.org/"},
                            {DB_Links::MARQUEE, "http://example.com"},
                            {DB_Links::BUY, "https://example.net/store"}};
    Game_System::runLink(DB_Links::ME);
    Game_System::runLink(17);
    EXPECT_EQ(rig.openedUrl, "");

    scene->add<cCredits>();
    EXPECT_FALSE(rig.shows("AUTHOR"));
    rig.click("NEXT");
    rig.click("PORTAL");
    // PORTAL adds a query to its configured address and GAMES adds a path, while STORE below opens
    // its address unchanged.
    EXPECT_EQ(rig.openedUrl, "https://example.org/?haref=orvanta-2");
    rig.click("GAMES");
    EXPECT_EQ(rig.openedUrl, "http://example.com/MoreGames");

    scene->add<cSupport>();
    EXPECT_FALSE(rig.shows("GUIDE"));
    rig.click("STORE");
    EXPECT_EQ(rig.openedUrl, "https://example.net/store");
}

} // namespace
