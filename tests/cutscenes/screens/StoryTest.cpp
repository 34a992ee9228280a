/*
 * Plays every cutscene listed in PAGES through a real window and compares what the window shows
 * and what the scene does with fixed tables. The `watch` helper steps a scene page by page, while
 * `skip` from the fixture jumps over it. Both depend on `open`, which empties `town` and refills
 * it when the scene finishes, so `town` has to be read before the next scene opens. The two story
 * tests share `followTheMainLine`, which takes the way of playing as a callback and therefore
 * holds watching and skipping to the same outcomes.
 */
#include "core/DB_Object.h"
#include "core/Game_Hero_Data.h"
#include "cutscenes/screens/StoryFixture.h"
#include "cutscenes/screens/Story_Library.h"
#include "cutscenes/screens/Window_NPC.h"
#include "runtime/library/MissingAssets.h"
#include "town/DB_Events.h"
#include "units/DB_Hero.h"
#include "units/ItemIds.h"
#include "world/MapIds.h"

namespace {

using enum DB_Hero::Id;
using Ids = std::vector<int>;

// clang-format off
const std::map<std::string, int> PAGES = {
    {"CS_C1_Bop", 13}, {"CS_C1_Bop2", 18}, {"CS_C1_ECave1", 18}, {"CS_C1_ECave2", 8}, {"CS_C1_ECave3", 5},
    {"CS_C1_HELPAP", 2}, {"CS_C1_HELPDUNGEON", 3}, {"CS_C1_INTRO", 8}, {"CS_C1_Lina", 24}, {"CS_C1_Mari", 20},
    {"CS_C1_Orc1", 6}, {"CS_C1_Orc2", 11}, {"CS_C1_Orc3", 39}, {"CS_C1_Rock", 15}, {"CS_C1_Rock2", 8},
    {"CS_C1_ST_Bengal_Bengal", 10}, {"CS_C1_ST_Bengal_Crab", 6}, {"CS_C1_ST_Bengal_Frog", 7},
    {"CS_C1_ST_Bengal_Slime", 6}, {"CS_C1_ST_Duzeraz_Evil", 10}, {"CS_C1_ST_Duzeraz_Merc", 10},
    {"CS_C1_ST_Duzeraz_Orc", 6}, {"CS_C1_ST_Duzeraz_Tris", 5}, {"CS_C1_ST_Lina_Lina", 5}, {"CS_C1_ST_Lina_Thief", 9},
    {"CS_C1_ST_ZOZIZU_Hammer", 8}, {"CS_C1_ST_ZOZIZU_ZOZIZU", 9}, {"CS_C1_Smalltown", 38}, {"CS_C1_Smalltown2", 22},
    {"CS_C2_AINTRO", 16}, {"CS_C2_AOUTRO", 14}, {"CS_C2_BANDIT1", 7}, {"CS_C2_BANDIT2", 19}, {"CS_C2_BANDIT3", 13},
    {"CS_C2_DT_Bengal_Bat", 5}, {"CS_C2_DT_Bengal_Bengal", 4}, {"CS_C2_DT_Bengal_Mummy", 3},
    {"CS_C2_DT_Bengal_Zombie", 4}, {"CS_C2_DT_Kaz_Help", 2}, {"CS_C2_DT_Kaz_Kaz", 1}, {"CS_C2_DT_Kaz_Tomb", 2},
    {"CS_C2_DT_Lina_Bandit", 5}, {"CS_C2_DT_Lina_Tomb", 3}, {"CS_C2_DT_Mari_Bandit", 5}, {"CS_C2_DT_Mari_Mari", 7},
    {"CS_C2_DT_Mari_Tomb", 3}, {"CS_C2_DT_Sheriff_Bandit", 8}, {"CS_C2_DT_Sheriff_Dustop", 3},
    {"CS_C2_DT_Sheriff_Mari", 5}, {"CS_C2_DT_Sheriff_Tomb", 4}, {"CS_C2_SHERIFF", 27}, {"CS_C2_SHERIFF2", 41},
    {"CS_C2_TOMB1", 8}, {"CS_C2_TOMB2", 11}, {"CS_C2_TOMB3", 21}, {"CS_C3_EARTH1", 31}, {"CS_C3_FOREST", 7},
    {"CS_C3_NECRO1", 16}, {"CS_C3_NECRO2", 12}, {"CS_C3_NECRO3", 16}, {"CS_C3_PORT", 17}, {"CS_C3_PT_Bengal_Bengal", 3},
    {"CS_C3_PT_Bengal_QSlime", 5}, {"CS_C3_PT_Bengal_Skeleton", 5}, {"CS_C3_PT_Bengal_Spider", 6},
    {"CS_C3_PT_Kaz_Kaz", 2}, {"CS_C3_PT_Kaz_Necro", 3}, {"CS_C3_PT_Kaz_Orrora", 5}, {"CS_C3_PT_Lina_Necro", 3},
    {"CS_C3_PT_Lina_Orrora", 2}, {"CS_C3_PT_Mari_Orrora", 2}, {"CS_C3_PT_Robo_Rename", 6}, {"CS_C3_PT_Robo_Robo", 8},
    {"CS_C4_Bridge", 12}, {"CS_C4_CT_Bengal_Bengal", 4}, {"CS_C4_CT_Bengal_Bird", 5}, {"CS_C4_CT_Bengal_Djinn", 3},
    {"CS_C4_CT_Bengal_Worm", 5}, {"CS_C4_CT_King_King", 6}, {"CS_C4_CT_Prin_Lina", 5}, {"CS_C4_CT_Prin_Prin", 6},
    {"CS_C4_Cliff1", 11}, {"CS_C4_Cliff2", 16}, {"CS_C4_Forest1", 11}, {"CS_C4_Forest2", 14}, {"CS_C4_Tower1", 8},
    {"CS_C4_Tower2", 18}, {"CS_C4_Tower3", 43}, {"CS_C4_Valley", 11}, {"CS_C4_Vitrenne1", 31}, {"CS_C4_Vitrenne2", 35},
    {"CS_C4_Vitrenne3", 16}, {"CS_C4_WTOWER1", 10}, {"CS_C4_WTOWER2", 13}, {"CS_C5_Abyss1", 11}, {"CS_C5_Abyss2", 73},
    {"CS_C5_Chain1", 23}, {"CS_C5_Flying1", 21}, {"CS_C5_Flying2", 35}, {"CS_C5_Fort1", 7}, {"CS_C5_Fort2", 19},
    {"CS_C5_Fort3", 28}, {"CS_C5_Snow1", 8}, {"CS_C5_SnowTown1", 30}, {"CS_C5_YT_Bengal_Bengal", 1},
    {"CS_C5_YT_Bengal_Samurai", 11}, {"CS_C5_YT_Bengal_Wolf", 5}, {"CS_C5_YT_Bengal_Yeti", 3},
    {"CS_C5_YT_Dodir_Dodir", 6}, {"CS_C5_YT_Dodir_Girl", 12}, {"CS_C5_YT_Kaz_Final", 2}, {"CS_C5_YT_Kaz_Water", 2},
    {"CS_C5_YT_Lina_Final", 4}, {"CS_C5_YT_Lina_Ice", 3}, {"CS_C5_YT_Mari_Help", 3}, {"CS_C5_YT_Mari_Thank", 3},
    {"CS_CARD1", 30}, {"CS_CARD2", 7}, {"CS_EX_1_Vitrenne", 26}, {"CS_EX_2_After", 32}, {"CS_EX_2_Before", 10},
    {"CS_EX_2_Intro", 11}, {"CS_EX_3_After", 50}, {"CS_EX_3_Before", 29}, {"CS_EX_3_Intro", 12}, {"CS_EX_4_Intro", 15},
    {"CS_EX_5_After", 19}, {"CS_EX_5_Before", 35}, {"CS_EX_6_After", 62}, {"CS_EX_BONUS", 25},
    {"CS_EX_KOO_1_After", 17}, {"CS_EX_KOO_1_Before", 12}, {"CS_EX_KOO_2_After", 23}, {"CS_EX_KOO_2_Before", 14},
    {"CS_EX_KOO_3_After", 24}, {"CS_EX_KOO_3_Before", 20}, {"CS_EX_KOO_4_After", 13}, {"CS_EX_KOO_4_Before", 16},
    {"CS_EX_KOO_5_After", 37}, {"CS_EX_KOO_5_Before", 12}, {"CS_HELP_PET2", 1}, {"CS_RTS1", 11}, {"CS_Robo_Joke_10", 2},
    {"CS_Robo_Joke_11", 2}, {"CS_Robo_Joke_2", 2}, {"CS_Robo_Joke_3", 1}, {"CS_Robo_Joke_4", 2}, {"CS_Robo_Joke_5", 2},
    {"CS_Robo_Joke_6", 3}, {"CS_Robo_Joke_7", 2}, {"CS_Robo_Joke_8", 1}, {"CS_Robo_Joke_9", 2}, {"CS_SECRET01", 14},
};
// clang-format on

class Story : public StoryFixture {
protected:
    /// Reads a scene to its end, calling `look` at each page once its line is complete, and answers how many it had.
    int watch(
        std::string_view name, const std::function<void()>& look = [] {}) {
        // `open` clears `town` first, so a value left by an earlier scene cannot satisfy the check
        // for an end below.
        const auto cutscene = open(name);
        // The script is loaded a second time only to learn how many steps to make and of which
        // kind. The window keeps its own place.
        for (const Screenplay::Page& page : Story_Library::load(name).pages) {
            // A spoken line takes two calls: the first completes its text and the second turns the
            // page. Pages of other kinds take one, so an extra call there would run ahead of the
            // loop.
            if (page.kind == Screenplay::Page::LINE)
                cutscene->runPageNext();
            // This has to come between the two calls, because only then is the whole line on
            // screen.
            look();
            cutscene->runPageNext();
        }
        // `town` is an optional, so an end that reports -1 still counts as an end. Only a scene
        // that never finished leaves it empty.
        EXPECT_TRUE(town) << name << " does not end";
        rig.wait();
        // The count comes from the window and not from the loop, so a window that loses or repeats
        // a page disagrees with PAGES.
        return cutscene->currentPage();
    }

    // Checks every text visible at the moment, not just the line spoken, so callers must have the
    // page fully shown before they call it.
    void expectTextsFit(const std::string& name) {
        // A fourth row would still be drawn, but across the box's gilt edge.
        constexpr double GILT_EDGE = 438;
        // The lower edge of a text is its top plus its height: one at y 420 that is 20 high ends
        // at 440, beyond 438, and fails even if it does not report an overflow.
        for (const Rig::VisibleText& text : rig.texts())
            EXPECT_FALSE(text.overflows || text.box.y + text.box.height > GILT_EDGE) << name << ": " << text.text;
    }

    // The ids come in party order, so comparing two of these lists also compares who stands where.
    static Ids heroIds() {
        Ids ids;
        for (const auto& hero : Game_System::Hero)
            ids.push_back(hero->getHeroID());
        return ids;
    }

    void followTheMainLine(const std::function<void(std::string_view)>& play);
};

// The first half walks the scenes in PAGES, and the second half opens the remaining CS_ files of
// the library as menus of choices. A scene file added without a PAGES entry therefore lands in the
// second half and upsets its count.
TEST_F(Story, EveryScenePlaysToItsEndAndFitsItsBoxWithTheWidestNames) {
    // The names are changed before any scene opens, so that lines which mention a hero are
    // measured with eight of a very wide letter.
    for (const int hero : {HERO1, HERO2, HERO3, HERO4})
        DB_Hero::getHeroID(hero)->setUnitName("WWWWWWWW");
    for (const auto& [name, pages] : PAGES)
        EXPECT_EQ(watch(name, [this, &name = name] { expectTextsFit(name); }), pages) << name;

    int menus = 0;
    for (const std::string& name : library().names(Library::Kind::File)) {
        if (!name.starts_with("CS_") || PAGES.contains(name))
            continue;
        const auto menu = open<Window_NPC>(name);
        // A menu without buttons would leave the player nothing to choose.
        EXPECT_FALSE(menu->getButtonArray().empty()) << name;
        // The texts are measured only after two seconds of frames, not on the frame in which the
        // menu opens.
        rig.wait(2 * FRAMES_PER_SECOND);
        expectTextsFit(name);
        // The menu must go before the next one opens, since `expectTextsFit` would otherwise
        // measure its texts again under the wrong name.
        menu->destroy();
        ++menus;
    }
    // The exact count keeps the loop from passing without having opened anything. It changes with
    // each menu added or removed.
    EXPECT_EQ(menus, 30);
}

TEST_F(Story, AKeepsakeIsAnnouncedByTheNameTheBagGivesIt) {
    int announced = 0;
    for (const auto& [name, pages] : PAGES) {
        const Screenplay play = Story_Library::load(name);
        for (const Screenplay::Effect& effect : play.effects) {
            // Only gifts of the key type are held to the announcement. Other gifts and other
            // effects are passed over.
            if (effect.kind != Screenplay::Effect::GIVE || DB_Object::getType(effect.id) != DB_Object::tKEY)
                continue;
            const std::string item = DB_Object::getObject(effect.id).getName();
            // The whole line must match, with or without the article, but it may stand on any page
            // of the same script.
            const auto announces = [&](const Screenplay::Page& page) {
                return page.line.text == "Received " + item + "!" || page.line.text == "Received the " + item + "!";
            };
            EXPECT_TRUE(std::ranges::any_of(play.pages, announces)) << name << ": " << item;
            ++announced;
        }
    }
    // Without this count the test would also pass if the filter above let no gift through.
    EXPECT_EQ(announced, 6);
}

TEST_F(Story, EveryQuestNamesScenesThatExist) {
    // A quest may leave any of its three scenes empty. A name that is given must be in PAGES, so
    // naming one of the choice menus fails too.
    for (const auto quests : {DB_Events::mainQuests(), DB_Events::sideQuests()})
        for (const Game_Quest& quest : quests)
            for (const std::string_view name : {quest.cIntro, quest.cBefore, quest.cAfter})
                EXPECT_TRUE(name.empty() || PAGES.contains(std::string(name))) << name;
}

/// What a scene changes. Any other leaves things as they were.
struct Outcome {
    // Empty means that the party stays as it was, not that nobody is left.
    Ids party{};
    // Tells whether the lead hero ends with full HP. Otherwise the HP must be exactly what it was
    // before the scene.
    bool heals = false;
    // The value -1 is what a scene reports when it sends the party to no town. It still has to be
    // reported.
    int town = -1;
};

// Each party is the complete list after the scene, in order, and not the heroes who join.
// CS_C4_WTOWER2 lists HERO1 alone, so everyone else must have left by its end.
const std::map<std::string_view, Outcome> OUTCOMES = {
    {"CS_C1_INTRO", {.party = {HERO1}}},
    {"CS_C1_Lina", {.party = {HERO1, HERO2}, .heals = true}},
    {"CS_C1_Smalltown", {.party = {HERO1}, .heals = true}},
    {"CS_C1_ECave1", {.party = {HERO1, HERO2}, .heals = true}},
    {"CS_C1_ECave3", {.town = DB_Map::SMALLTOWN}},
    {"CS_C1_Smalltown2", {.party = {HERO1, HERO2, ZOZIZU}}},
    {"CS_C1_Orc3", {.party = {HERO1, HERO2}}},
    {"CS_C1_Mari", {.party = {HERO1, HERO2, HERO3}}},
    {"CS_C2_SHERIFF2", {.party = {HERO1, HERO2, HERO3, HERO4}}},
    {"CS_C4_Vitrenne1", {.party = {HERO1, ZOZIZU2}, .heals = true}},
    {"CS_C4_WTOWER2", {.party = {HERO1}}},
    {"CS_C4_Forest2", {.party = {HERO1, DEZEDA}}},
    {"CS_C4_Valley", {.party = {HERO1, DEZEDA, HERO3, HERO4}}},
    {"CS_C4_Tower3", {.party = {HERO1, HERO2, HERO3, HERO4}, .town = DB_Map::CASTLE}},
    {"CS_C5_Abyss2", {.town = DB_Map::PORTTOWN}},
    {"CS_EX_6_After", {.town = DB_Map::SMALLTOWN}},
};

// Goes through the main quests in order without resetting the party, so each scene starts from
// what the previous ones left. One wrong change can therefore make later scenes fail as well.
void Story::followTheMainLine(const std::function<void(std::string_view)>& play) {
    Game_Hero& dragon = *DB_Hero::getHeroID(HERO1);
    for (const Game_Quest& quest : DB_Events::mainQuests()) {
        for (const std::string_view name : {quest.cIntro, quest.cBefore, quest.cAfter}) {
            if (name.empty())
                continue;
            const Outcome outcome = OUTCOMES.contains(name) ? OUTCOMES.at(name) : Outcome{};
            // The party is noted before `play` runs. Taken afterwards, it would match whatever the
            // scene had done.
            const Ids expected = outcome.party.empty() ? heroIds() : outcome.party;
            // With 1 HP before each scene, a heal shows as full HP and its absence as 1. A hero
            // already at full HP would hide the difference.
            dragon.setHP(1);
            play(name);
            EXPECT_EQ(heroIds(), expected) << name;
            EXPECT_EQ(dragon.getHP(), outcome.heals ? dragon.getMAXHP() : 1) << name;
            EXPECT_EQ(town, outcome.town) << name;
        }
    }
    using enum DB_Items::Id;
    // The bag is counted after the last quest, so these are the totals of the whole story. A
    // keepsake given twice fails just like one never given.
    EXPECT_EQ(party().numInventory(BOMB1), 3);
    for (const int keepsake : {QUEST_FIRE, QUEST_EARTH, QUEST_WIND, QUEST_WATER, Q_AUTOGRAPH, Q_WHISTLE})
        EXPECT_EQ(party().numInventory(keepsake), 1) << keepsake;
}

// The page counts that `watch` returns are ignored here, as only the effects on the party matter.
TEST_F(Story, WatchingItChangesTheParty) {
    followTheMainLine([this](std::string_view name) { watch(name); });
}

TEST_F(Story, SkippingItChangesThePartyInTheSameWay) {
    followTheMainLine([this](std::string_view name) {
        const auto cutscene = open(name);
        // The opening movie is skipped on its own.
        if (name == "CS_C1_INTRO")
            cutscene->runPageNext();
        // Pressing SKIP has to apply all that the unread pages would have done, including the
        // report that fills `town`.
        skip();
    });
}

} // namespace
