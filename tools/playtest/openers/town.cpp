/*
 * Puts the party in a town and gives it what a visit may need: gold, objects, finished quests. The
 * openers change the party directly, so they can be combined before a town is entered. A table
 * gathers the pictures and music that towns, their people and arena events name, and a busy moment
 * plays a night at an inn.
 */
#include "core/Game_Hero_Data.h"
#include "core/Game_System.h"
#include "playtest/Rig.h"
#include "runtime/display/Clip.h"
#include "town/DB_Arena.h"
#include "town/DB_NPC.h"
#include "town/DB_Town.h"
#include "town/screens/Scene_Town.h"

namespace {

const Opener town("town NODE", [](Rig& rig, const Arguments& args) {
    party().setCurrMap(args.number(0));
    Game_System::sceneChange(*make<Scene_Town>(args.number(0)));
    // Returns only after the opening transition has run its length, so a following click meets the
    // town itself.
    rig.wait(Clip::frameCountOf("mcTransitionOpen"));
});

const Opener purse("purse GOLD", [](Rig&, const Arguments& args) { party().setGold(args.number(0)); });

const Opener own("own OBJECT [AMOUNT_OR_LEVEL]", [](Rig&, const Arguments& args) {
    party().addInventory({args.number(0), args.number(1, 1)});
});

const Opener done("done QUEST...", [](Rig&, const Arguments& args) {
    for (const int quest : args.numbers())
        party().completeQuest(quest);
});

const TableAssets towns("towns", [] {
    std::vector<std::string> names;
    // Copies each name, so the list holds nothing of the town or person it came from, and drops
    // empty ones. A name used twice is listed twice.
    const auto want = [&](std::string_view name) {
        if (!name.empty())
            names.emplace_back(name);
    };
    for (int node = 0; node < DB_Map::NUM_NODES; ++node) {
        const Game_Town place = DB_Town::getTown(node);
        for (const std::string_view name : {place.picture, place.music, place.tavernPicture, place.tavernMusic})
            want(name);
        for (const Game_Town_NPC& npc : DB_NPC::getNPC(node))
            want(npc.icn);
    }
    for (const int event : DB_Arena::createNormalEvent())
        want(DB_Arena::getEvent(event).getMusic());
    return names;
});

const BusyMoment inn("town", [](Rig& rig) {
    rig.open("newgame");
    party().setGold(1000);
    rig.leave([] {
        party().setCurrMap(DB_Map::PORTTOWN);
        Game_System::sceneChange(*make<Scene_Town>(DB_Map::PORTTOWN));
    });
    rig.wait(Clip::frameCountOf("mcTransitionOpen"));
    rig.click("Inn");
    rig.click("YES");
    rig.wait(Clip::frameCountOf("mcInnAnim"));
});

} // namespace
