#include "core/Game_Hero_Data.h"
#include "core/Game_System.h"
#include "minigames/snowboard/screens/Scene_Ski.h"
#include "playtest/Rig.h"
#include "playtest/openers/StoryLine.h"
#include "ui/Screens.h"

namespace {

constexpr int FORESIGHT = 22;
constexpr int FRAMES_PER_DECISION = 2;
constexpr int LONGEST_RIDE = 300 * FRAMES_PER_SECOND;

/// Holds a side for some frames, then lets go.
struct Swerve {
    Ski_Run::Direction side;
    int frames;
};

/// On the field's left or right of wherever the rider is.
double pressX(Ski_Run::Direction side) {
    return side == Ski_Run::LEFT ? -64 : DB_Ski::ROOM_WIDTH + 64;
}

/// Tries a swerve on a copy of the run. Distance and speed count for it, and ending up by the edge against it.
double worth(Ski_Run run, Swerve swerve) {
    run.release();
    if (swerve.side != Ski_Run::NONE)
        run.press(pressX(swerve.side));
    for (int frame = 0; frame < FORESIGHT; ++frame) {
        if (frame == swerve.frames)
            run.release();
        run.step();
        if (run.finished())
            return 1e6 - frame;
    }
    return run.distance() * 100 + run.speed() * 20 - std::abs(run.hero().x - 224) * 0.1;
}

Ski_Run::Direction bestSide(const Ski_Run& run) {
    SeededRandom imagined(1); // looking ahead must not use up the game's own draws
    const Injected<Random> imagining(imagined);
    Ski_Run::Direction best = Ski_Run::NONE;
    double bestWorth = worth(run, {best, 0});
    for (const Ski_Run::Direction side : {Ski_Run::LEFT, Ski_Run::RIGHT})
        for (const int frames : {2, 4, 6, 10, 16})
            if (const double tried = worth(run, {side, frames}); tried > bestWorth) {
                best = side;
                bestWorth = tried;
            }
    return best;
}

void ride(Rig& rig, int frames) {
    const Ref<Scene_Ski> scene = &rig.require<Scene_Ski>("a snowboard run");
    while (!scene->started())
        rig.wait();
    const Ski_Run& run = scene->run();
    for (const long end = rig.frames() + frames; !run.finished() && rig.frames() < end;) {
        const Ski_Run::Direction side = bestSide(run);
        if (side == run.direction())
            rig.wait(FRAMES_PER_DECISION);
        else if (run.direction() != Ski_Run::NONE)
            rig.release();
        else
            rig.press({Ski_Field::OFFSET + pressX(side), 400});
    }
    rig.release();
}

/// With "story", the main quest stands at the step that asks for a run.
const Opener course("snowboard [story]", [](Rig&, const Arguments& args) {
    if (!args.empty())
        playStoryUpTo(DB_Events::MQ5_SKI);
    party().setCurrMap(DB_Map::SKI);
    Game_System::sceneChange(*Screens::get().snowboard());
});

/// Rides the run on the screen by pointer, to its finish or for so many frames.
const Opener rideDown("snowboard-ride [FRAMES]",
                      [](Rig& rig, const Arguments& args) { ride(rig, args.number(0, LONGEST_RIDE)); });

const BusyMoment busy("snowboard", [](Rig& rig) {
    rig.open("newgame");
    rig.open("snowboard");
    rig.click("TRACK 3");
    ride(rig, 900);
});

const TableAssets assets("snowboard", [] {
    std::vector<std::string> names = {std::string(Ski_Hero().mc)};
    for (int kind = DB_Ski::TREE; kind <= DB_Ski::FINISH; ++kind)
        names.emplace_back(DB_Ski::getUnit(static_cast<DB_Ski::Kind>(kind)).mc);
    for (int medal = DB_Ski::GOLD; medal <= DB_Ski::BRONZE; ++medal)
        names.emplace_back(DB_Ski::getMedal(medal));
    return names;
});

} // namespace
