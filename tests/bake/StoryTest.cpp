/*
 * Bakes story scripts together with the cast list that names their speakers and places, and checks
 * what is stored or which faults are reported.
 */
#include "bake/BakeFixture.h"

namespace {

using StoryBake = BakeFixture;

TEST_F(StoryBake, CopiesAScriptAndFollowsTheCastList) {
    const std::string script = "rock<: Moo. [at forest]\n";
    write("story/cast.txt", "speaker rock cow \"Rock\"\nplace forest\n");
    write("story/chapter1/CS_Moo.story", script);
    bake();
    EXPECT_EQ(library->read(present(library->file("CS_Moo"), "CS_Moo").file), script);

    // Only the cast changes here, yet the untouched script must refer to the new portrait.
    write("story/cast.txt", "speaker rock bull \"Rock\"\nplace forest\n");
    bake();
    EXPECT_EQ(library->file("CS_Moo")->references, (Names{"stage-backdrop-forest", "stage-portrait-bull"}));
}

TEST_F(StoryBake, NamesTheFileAndLineOfEveryFault) {
    write("story/cast.txt", "speaker rock cow \"Rock\"\nplace forest\n");
    write("story/CS_Menu.story", "rock>: Yes? [at forest]\n- Tolls -> CS_Moo\n- Jam -> CS_Jam\n");
    write("story/CS_Moo.story", "[at forest; intro]\nbop<: Next.\n");
    // Both scripts are reported in one go, and CS_Moo counts as a known scene despite its own
    // fault.
    EXPECT_EQ(tryBake().problems, (Names{"story/CS_Menu.story:3: unknown scene \"CS_Jam\"",
                                         "story/CS_Moo.story:2: unknown speaker \"bop\""}));

    write("story/cast.txt", "place forest\nspeaker rock\n");
    EXPECT_EQ(tryBake().problems, Names{"story/cast.txt:2: expected: speaker NAME PORTRAIT \"Plate\""});

    // The literal is split because the c would otherwise be read as another digit of the hex
    // escape.
    write("story/cast.txt", "place forest\nspeaker rock cow \"R\xf6"
                            "ck\"\n");
    EXPECT_EQ(tryBake().problems, Names{"story/cast.txt:2: the line is not UTF-8 text"});
}

} // namespace
