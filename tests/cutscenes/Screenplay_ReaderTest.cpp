/*
 * Feeds short scripts to the reader and inspects the pages that come out: who stands where, how
 * they enter and face, and which pictures and sounds are needed. Faulty scripts must raise a
 * Story_Error that carries a complaint and a line number. The scripts share one small cast, and a
 * helper puts an opening page in front of each, so a script's own pages start at index 1.
 */
#include "cutscenes/Screenplay_Reader.h"

#include "cutscenes/Story_Names.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Move = Screenplay::Move;

// The thief shares lina's portrait, so the two are one figure on stage. The narrator has a dash
// for a portrait and can only be a voice.
const Story_Cast CAST(R"(
speaker d d "{d}"
speaker lina lina "{lina}"
speaker thief lina "Thief"
speaker rock rock "Rock"
speaker a a "A"
speaker b b "B"
speaker c c "C"
speaker e e "E"
speaker narrator - ""
place forest
picture map
music tune
sound ouch
)");

Screenplay read(const std::string& pages) {
    return Screenplay_Reader::read("[at forest; intro]\n" + pages, CAST);
}

// Looks up by portrait rather than speaker, so the thief is found as "lina". The reference points
// into the page, which must outlive it; a missing figure throws and fails the test.
const Screenplay::Figure& figure(const Screenplay::Page& page, const std::string& who) {
    const auto found = std::ranges::find(page.figures, "stage-portrait-" + who, &Screenplay::Figure::picture);
    if (found == page.figures.end())
        throw std::runtime_error(who + " is not on stage");
    return *found;
}

TEST(Screenplay_Reader, RejectsAFaultyPageAtItsLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"bob<: Hi.", "unknown speaker \"bob\""},
        {"d> giddy: Hi.", "unknown mood"},
        {"d>: Hi, {bob}.", "unknown hero"},
        {"d>: Hi, {lina.", "never closed"},
        {"d>: Hi. [dance]", "unknown command"},
        {"d>: Hi. [at moon]", "unknown place"},
        {"d>: Hi. [voice tune]", "unknown sound"},
        {"d>: Hi. [music ouch]", "unknown music"},
        {"[picture forest]", "unknown picture"},
        {"d>: Hi. [outL rock]", "not on stage"},
        {"d>: Hi. [inL narrator]", "only a voice"},
        {"d>: Hi. [inL lina rock a b c e]", "6 at most"},
        {"d>: Hi. [join lina]", "first page"},
        {"d>: Hi. [shake 3 lots]", "not a number"},
        {"d>: Hi. [voice]", "takes 1"},
        {"d>: Hi. [outro", "must end the line"},
        {"d>: Hi. [outro]", "either a line or"},
        {"[voice ouch]", "either a line or"},
        {"[outro; picture map]", "one kind"},
        {"Hi there, everybody.", "expected"},
        {"- Rumours -> CS_Rumours", "follow a single line"},
        // Text that is not UTF-8, even in a comment: Latin-1, a lone lead byte, a long form, a surrogate, too high.
        {"d>: Caf\xe9.", "not UTF-8"},
        {"# Caf\xc3", "not UTF-8"},
        {"d>: \xc0\xaf", "not UTF-8"},
        {"d>: \xed\xa0\x80", "not UTF-8"},
        {"d>: \xf4\x90\x80\x80", "not UTF-8"},
    };
    for (const auto& [page, complaint] : cases) {
        try {
            read("# Blank lines and comments count.\n\n" + page);
            ADD_FAILURE() << "accepted: " << page;
        } catch (const Story_Error& error) {
            EXPECT_NE(std::string(error.what()).find(complaint), std::string::npos) << page << ": " << error.what();
            EXPECT_EQ(error.line, 4) << page;
        }
    }
    // Well-formed sequences of two, three and four bytes pass.
    EXPECT_NO_THROW(read("d>: Caf\xc3\xa9 \xe2\x80\x94 \xf0\x9f\x99\x82"));
}

TEST(Screenplay_Reader, SpeakersWalkOnFaceEachOtherAndMakeRoom) {
    const auto pages = read("rock<: Toll.\nthief> smug: No.\nd>: Sorry.\nlina<: This way.\n").pages;

    EXPECT_EQ(figure(pages[1], "rock").move, Move::InR);
    EXPECT_EQ(figure(pages[2], "lina").move, Move::InL);
    // When the two face each other, the flag is true for rock in the right wing and false for lina
    // in the left.
    EXPECT_TRUE(figure(pages[2], "rock").facesRight);
    EXPECT_FALSE(figure(pages[2], "lina").facesRight);

    // The arrival of d in the same wing pushes lina further out and leaves d nearer the middle.
    // Her mood lasts though she is not speaking.
    EXPECT_LT(figure(pages[3], "lina").x, figure(pages[2], "lina").x);
    EXPECT_GT(figure(pages[3], "d").x, figure(pages[3], "lina").x);
    EXPECT_EQ(figure(pages[3], "lina").mood, "smug");

    // The thief and Lina are one figure, who crosses to her plate without fading, and stands in front.
    const Screenplay::Figure& lina = figure(pages[4], "lina");
    EXPECT_EQ(pages[4].figures.size(), 3u);
    EXPECT_EQ(lina.move, Move::None);
    EXPECT_TRUE(lina.facesRight);
    // The last figure in the list is the one in front. Comparing addresses works because figure()
    // returns a reference into that list.
    EXPECT_EQ(&lina, &pages[4].figures.back());
}

TEST(Screenplay_Reader, FriendsInOneWingTurnToEachOther) {
    const auto pages =
        read("d>: One.\nlina>: Two.\n(rock)<: Boo.\nrock<: Hi. [turn d]\nlina>: So.\nlina>: Well.").pages;
    std::vector<bool> turned;
    // Starts at 1 because d is not yet on the opening page, where figure() would throw. On page 2
    // d turns to lina beside him, and on page 3 back across the stage to rock's voice.
    for (std::size_t page = 1; page < pages.size(); ++page)
        turned.push_back(figure(pages[page], "d").facesRight);
    EXPECT_EQ(turned, (std::vector<bool>{false, true, false, true, true, false}));
}

TEST(Screenplay_Reader, VoicesStayOffStageAndTheCurtainEmptiesIt) {
    // Parentheses keep rock off stage and the question mark hides the name on the plate. On page 3
    // rock enters and leaves within one page, so d stays the sole figure. The outro page still
    // holds d; the intro after it starts empty.
    const Screenplay play = read("(rock?)<: Moo. [stand d>; pose d rest; voice ouch]\n"
                                 "narrator: Time passes.\n"
                                 "rock<: Bye. [inR rock; outL rock]\n"
                                 "[outro]\n"
                                 "[intro]\n");
    EXPECT_EQ(play.pages[1].line.plate, "???");
    for (const int page : {1, 2, 3, 4}) {
        ASSERT_EQ(play.pages[page].figures.size(), 1u) << page;
        EXPECT_EQ(play.pages[page].figures[0].mood, "rest") << page;
    }
    EXPECT_TRUE(play.pages[5].figures.empty());
    // d's portrait is listed once though four pages show it, and rock, gone by the end of page 3,
    // adds none.
    EXPECT_EQ(play.references(), (std::vector<std::string>{"ouch", "stage-backdrop-forest", "stage-portrait-d-rest"}));
}

TEST(Story_Names, FillsInWhatThePlayerTypedAndNothingMore) {
    const std::string names[] = {"{kaz}", "Zoé", "", "k"};
    // Filling is a single pass: the name "{kaz}" goes in as typed and is not taken for another
    // placeholder. A placeholder in capitals gives the name in capitals, accents included.
    EXPECT_EQ(Story_Names::fill("{d}, {lina}! {LINA}! {mari}?", [&](int hero) { return names[hero]; }),
              "{kaz}, Zoé! ZOÉ! ?");
}

} // namespace
