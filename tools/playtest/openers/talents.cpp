/*
 * Sets up heroes and their talents for a playtest, where PLACE is the index of a hero in the
 * party. Points are given through the hero's EXP, which is also what nodes are paid from. The busy
 * moment needs its steps in order: a new game, points for hero 0, then the talents screen of that
 * same hero.
 */
#include "core/Game_System.h"
#include "playtest/Rig.h"
#include "talents/DB_Talent.h"
#include "talents/Game_Class_Level.h"
#include "ui/Screens.h"
#include "units/Game_Hero.h"

namespace {

const Opener talents("talents PLACE", [](Rig&, const Arguments& args) {
    Game_System::scene().addChild(*Screens::get().talents(nullptr, args.number(0), [] {}));
});

const Opener skillPoints("sp PLACE POINTS", [](Rig&, const Arguments& args) {
    Game_System::Hero.at(args.number(0))->setEXP(args.number(1));
});

/// Learns so many nodes of a class-level for nothing, unlocking it if need be.
const Opener learn("learn PLACE TALENT NODES", [](Rig&, const Arguments& args) {
    Game_Hero& hero = *Game_System::Hero.at(args.number(0));
    const auto [tClass, level] = DB_Talent::convertTID(args.number(1));
    hero.talentUnlock(tClass, level);
    Game_Class_Level path(hero, tClass, level);
    // Asking for more nodes than are left just completes the path. The same check keeps front()
    // from being asked for options past the last node.
    for (int i = 0; i < args.number(2) && !path.isComplete(); ++i) {
        hero.setEXP(hero.getEXP() + path.optionsAt(path.learned()).front().cost);
        path.learn();
    }
});

const TableAssets icons("talents", [] {
    // Class icons fill the slots made here by index; stat icons are appended behind them, empty
    // ones left out.
    std::vector<std::string> names(DB_Talent::MAX_CLASS);
    for (int tClass = 0; tClass < DB_Talent::MAX_CLASS; ++tClass)
        names[tClass] = DB_Talent::getTalentIcon(tClass);
    for (int kind = DB_Talent::T_HP; kind <= DB_Talent::T_CHOOSE; ++kind)
        if (const std::string_view icon = DB_Talent::getStatIconType(kind); !icon.empty())
            names.emplace_back(icon);
    return names;
});

const BusyMoment grid("talent-grid", [](Rig& rig) {
    rig.open("newgame");
    rig.open("sp", {"0", "999"});
    rig.open("talents", {"0"});
    rig.click("Slayer I");
    for (int node = 0; node < 8; ++node) {
        rig.click("Learn");
        rig.wait(FRAMES_PER_SECOND + 1);
    }
});

} // namespace
