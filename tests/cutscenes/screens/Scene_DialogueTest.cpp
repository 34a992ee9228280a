/*
 * Plays cutscenes frame by frame and checks typing speed, page turns, skipping, name entry and
 * talk menus. Scenes are opened by name or from a Screenplay built by hand, then driven with
 * clicks, keys and typed text. The value town tests false while a scene runs and equals -1 once
 * these scenes have ended, which is how the tests tell a finished scene from a turned page.
 * currentPage() counts from 1, so pages[0] is page 1.
 */
#include "cutscenes/screens/Scene_Dialogue.h"

#include "cutscenes/screens/Dialogue_Box.h"
#include "cutscenes/screens/StoryFixture.h"
#include "cutscenes/screens/Window_NPC.h"
#include "runtime/audio/Mixer.h"
#include "runtime/display/Shape.h"
#include "support/ScriptedRandom.h"
#include "ui/Key.h"
#include "ui/Window_Prompt.h"
#include "units/DB_Hero.h"

namespace {

using Counts = std::vector<int>;

class Dialogue : public StoryFixture {
protected:
    /// How many letters show on each of the next frames; -1 is all of them.
    Counts typing(Dialogue_Box::Pace pace, const std::string& text, int frames) {
        const auto box = scene->add<Dialogue_Box>(pace);
        box->msg({.text = text, .plate = {}});
        // Relies on the line being the box's second child; the reference cast throws if that child
        // is not a Text.
        const auto& line = dynamic_cast<const Text&>(*box->children()[1]);
        Counts counts;
        for (int frame = 0; frame < frames; ++frame) {
            rig.wait();
            counts.push_back(line.style().shownCharacters);
        }
        return counts;
    }

    void turnTo(Scene_Dialogue& cutscene, int page) {
        // Loops on the page and not on a number of clicks, since a click during typing only
        // completes the line.
        while (cutscene.currentPage() < page)
            rig.click(NEXT);
    }
};

TEST_F(Dialogue, TypesAtTheChosenSpeedAndLingersAtAStop) {
    // Two letters a frame: the fifth frame reaches all ten and reads -1.
    EXPECT_EQ(typing(Dialogue_Box::SCENE, "abcdefghij", 5), (Counts{2, 4, 6, 8, -1}));
    // The stop holds the count at 2 for one more frame in a scene, but not in a greeting.
    EXPECT_EQ(typing(Dialogue_Box::SCENE, "ab.", 3), (Counts{2, 2, -1}));
    EXPECT_EQ(typing(Dialogue_Box::GREETING, "ab.", 2), (Counts{2, -1}));
    Game_System::opMsgSpd = 2;
    // Speed 2 gives one and a half letters a frame, shown rounded down: 1.5, 3, 4.5, 6. A greeting
    // types one a frame.
    EXPECT_EQ(typing(Dialogue_Box::SCENE, "abcdefghij", 4), (Counts{1, 3, 4, 6}));
    EXPECT_EQ(typing(Dialogue_Box::GREETING, "abcdefghij", 4), (Counts{1, 2, 3, 4}));
}

TEST_F(Dialogue, AClickCompletesTheLineAndTheNextTurnsThePage) {
    int clicksBeneath = 0;
    // A listener under the cutscene counts clicks that get through; there must be none, even from
    // outside the text box.
    scene->listen(*scene->add<Shape>(Stage::SCREEN, 0), Pointer::Click, [&] { ++clicksBeneath; });
    const auto cutscene = open("CS_C1_Rock");
    EXPECT_FALSE(rig.shows("SKIP >"));
    rig.click(NEXT);
    EXPECT_EQ(cutscene->currentPage(), 1);
    rig.until("SKIP >");

    const Point textBox = {300, 400};
    // Page 2 is still typing, so this click only completes its line. The one outside the box does
    // nothing, and the next click in it turns the page.
    rig.click(textBox);
    EXPECT_EQ(cutscene->currentPage(), 2);
    EXPECT_TRUE(rig.shows("business."));
    rig.click(Point{400, 100});
    EXPECT_EQ(cutscene->currentPage(), 2);
    rig.click(textBox);
    EXPECT_EQ(cutscene->currentPage(), 3);
    EXPECT_EQ(clicksBeneath, 0);
}

TEST_F(Dialogue, APicturePageTurnsOnlyByItsButtonOrKey) {
    const auto cutscene = open("CS_C1_HELPAP");
    rig.click(Point{300, 400});
    EXPECT_EQ(cutscene->currentPage(), 1);
    Key::keyPressed("Space");
    // Held over two frames, the key still turns just one page.
    rig.wait(2);
    Key::keyReleased("Space");
    EXPECT_EQ(cutscene->currentPage(), 2);
    rig.click(NEXT);
    EXPECT_EQ(town, -1);
    EXPECT_FALSE(cutscene->parent());
}

TEST_F(Dialogue, AsksOnceBeforeSkipping) {
    open("CS_CARD2");
    rig.click("SKIP >");
    // The second click must not stack another prompt, or the single NO below would leave one open.
    rig.click("SKIP >");
    EXPECT_TRUE(rig.shows("Skip the tutorial?"));
    rig.click("NO");
    EXPECT_FALSE(rig.shows("Skip the"));
    EXPECT_FALSE(town);
    skip();
    EXPECT_EQ(town, -1);
}

TEST_F(Dialogue, SkippingAMovieDropsOnlyThatPage) {
    Screenplay play;
    play.pages.resize(2);
    play.pages[0].kind = Screenplay::Page::MOVIE;
    play.pages[0].shown = "mcTransitionClose";
    play.pages[0].cues = {{Screenplay::Cue::MUSIC, "Music_Title"}};
    play.pages[1].line.text = "And then?";

    const auto cutscene = open(play);
    rig.click(NEXT);
    // NEXT does not turn a movie page; skipping does, and the scene goes on with page 2 instead of
    // ending.
    EXPECT_EQ(cutscene->currentPage(), 1);
    skip();
    EXPECT_EQ(cutscene->currentPage(), 2);
    EXPECT_FALSE(town);
    EXPECT_EQ(std::ranges::count(Mixer::get().playing(), "Music_Title"), 0);
}

TEST_F(Dialogue, APageTurnedUnderTheSkipPromptBringsTheLayersAboveIt) {
    Screenplay play;
    play.pages.resize(2);
    play.pages[0].kind = Screenplay::Page::CINEMATIC;
    play.pages[0].shown = "mcTransitionOpen";
    play.pages[1].line.text = "And then?";

    const auto cutscene = open(play);
    rig.click("SKIP >");
    // The cinematic runs out by itself while the prompt is open, which turns the page beneath it.
    rig.until("And then?");
    ASSERT_EQ(cutscene->currentPage(), 2);
    const auto& layers = cutscene->children();
    // Gives a layer's index, or the number of layers if none matches, so the check on prompt below
    // must come first.
    const auto at = [&](auto is) { return std::ranges::find_if(layers, is) - layers.begin(); };
    const auto prompt = at([](const auto& child) { return dynamic_cast<const Window_Prompt*>(&*child); });
    const auto text = at([](const auto& child) { return dynamic_cast<const Dialogue_Box*>(&*child); });
    ASSERT_LT(prompt, std::ssize(layers));
    EXPECT_LT(prompt, text);
    // The text box is second from the top, with one layer above it, and the prompt lies below
    // both.
    EXPECT_EQ(text + 2, std::ssize(layers));
}

TEST_F(Dialogue, ASkipPromptLeftOpenOntoANameEntryStaysInFrontOfIt) {
    Screenplay play;
    play.pages.resize(2);
    play.pages[0].line.text = "Who are you?";
    play.pages[1].kind = Screenplay::Page::RENAME;
    play.pages[1].hero = DB_Hero::HERO1;

    const auto cutscene = open(play);
    rig.click("SKIP >");
    // The first click completes the line and the second turns to the name entry, with the prompt
    // still open. YES must remain within reach there.
    rig.click(NEXT);
    rig.click(NEXT);
    ASSERT_EQ(cutscene->currentPage(), 2);
    rig.click("YES");
    EXPECT_EQ(town, -1);
}

TEST_F(Dialogue, ATypedNameCountsOnceItsPageIsTurned) {
    const auto cutscene = open("CS_C3_PT_Robo_Rename");
    turnTo(*cutscene, 2);
    rig.type("Ember");
    turnTo(*cutscene, 3);
    // Ember was kept when page 2 was turned. Pip is typed on page 3, which is skipped, so the
    // second hero stays Lina.
    rig.type("Pip");
    skip();
    EXPECT_EQ(DB_Hero::getHeroNameID(DB_Hero::HERO1), "Ember");
    EXPECT_EQ(DB_Hero::getHeroNameID(DB_Hero::HERO2), "Lina");

    turnTo(*open("CS_C1_ECave3"), 4);
    rig.until("EMBER!");
}

TEST_F(Dialogue, ATalkMenuPlaysItsTopicsAndComesBack) {
    const auto menu = open<Window_NPC>("CS_C3_PT_Robo_NPC");
    std::vector<double> tops;
    for (const auto& button : menu->getButtonArray())
        tops.push_back(button->y);
    EXPECT_EQ(tops, (std::vector<double>{96, 160, 224}));

    // Set before the click because it fixes which joke is drawn.
    const ScriptedRandom random{0.75};
    rig.click("Tell me a joke");
    rig.until("WHY DID Mari COME");
    EXPECT_FALSE(menu->isFocus());
    skip();
    EXPECT_TRUE(rig.shows("Rename"));
    // The end of a topic returns to the menu without setting town; BACK does that.
    EXPECT_FALSE(town);

    rig.click("BACK");
    EXPECT_EQ(town, -1);
    EXPECT_FALSE(menu->parent());
}

} // namespace
