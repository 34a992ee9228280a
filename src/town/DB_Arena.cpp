/*
 * Turns two constant tables into the arena's events. The create functions hand out ids in table
 * order, and getEvent() takes one of these ids and builds the event from its row: title, music,
 * enemies and the quests it depends on. The wave table is searched first and the king table
 * second, so an id belongs in just one of them.
 */
#include "town/DB_Arena.h"

#include "core/Id_List.h"
#include "enemies/EnemyIds.h"
#include "town/QuestIds.h"

#include <array>

namespace {

using enum DB_Arena::Id;
using enum DB_Enemy::Id;
using enum DB_Events::Id;

/// Four slots, each of which fields one monster after another.
struct Waves {
    int id;
    std::string_view title;
    // A single id, which getEvent() puts into all four slots.
    int enemy;
    // The main quest that the event depends on.
    int quest;
    // The default lets a row leave the music out, as NORM1 does; getEvent() passes the value on
    // either way.
    std::string_view music{};
};

// Wave events field four enemies side by side, king events three.
constexpr int WAVE_SLOTS = 4;

/// The kings of one town's wanted posters, all at once.
struct Kings {
    int id;
    std::string_view title;
    // Each king gets a slot of his own.
    std::array<int, 3> enemies;
    // The side quests of one town, all three of which become requirements. The X rows name the
    // rematch quests instead.
    std::array<int, 3> quests;
};

// clang-format off
constexpr Waves waveEvents[] = {
    {NORM1, "Small Town Gang", NORM1_1, MQ1_PLAINS},
    {NORM2, "Desert Crawlers", NORM2_1, MQ2_TOMB, "musBattleDesert"},
    {NORM3, "Swamp Stalkers", NORM3_1, MQ3_NECRO, "musBattleKaz"},
    {NORM4, "Highlands Flyers", NORM4_1, MQ4_TOWER, "musBattleNormal"},
    {NORM5, "Snowy Chillers", NORM5_1, MQ5_FLYING1, "musBattleSnow"},
    {NORMX1, "[X] Small Town Gang", NORMX1_1, MQ5_ABYSS1, "musBattleNormal"},
    {NORMX2, "[X] Desert Crawlers", NORMX2_1, MQ5_ABYSS1, "musBattleDesert"},
    {NORMX3, "[X] Swamp Stalkers", NORMX3_1, MQ5_ABYSS1, "musBattleKaz"},
    {NORMX4, "[X] Highlands Flyers", NORMX4_1, MQ5_ABYSS1, "musBattleNormal"},
    {NORMX5, "[X] Snowy Chillers", NORMX5_1, MQ5_ABYSS1, "musBattleSnow"},
};

// The music is not part of a row because all king events share one track. Row order is list order.
constexpr Kings kingEvents[] = {
    {BOSS1, "The Small 3", {BOSS1_1, BOSS2_1, BOSS3_1}, {SQ_SMALLTOWN1, SQ_SMALLTOWN2, SQ_SMALLTOWN3}},
    {BOSS2, "The Dead", {BOSS4_1, BOSS5_1, BOSS6_1}, {SQ_DESERTTOWN1, SQ_DESERTTOWN2, SQ_DESERTTOWN3}},
    {BOSS3, "Royalty", {BOSS7_1, BOSS8_1, BOSS9_1}, {SQ_PORTTOWN1, SQ_PORTTOWN2, SQ_PORTTOWN3}},
    {BOSS4, "Earth, Wind and Fire", {BOSS10_1, BOSS11_1, BOSS12_1}, {SQ_CASTLE1, SQ_CASTLE2, SQ_CASTLE3}},
    {BOSS5, "The Big 3", {BOSS13_1, BOSS14_1, BOSS15_1}, {SQ_SNOWTOWN1, SQ_SNOWTOWN2, SQ_SNOWTOWN3}},
    {BOSSX1, "[X] The Small 3", {BOSSX1_1, BOSSX2_1, BOSSX3_1}, {SQ_SMALLTOWN61, SQ_SMALLTOWN62, SQ_SMALLTOWN63}},
    {BOSSX2, "[X] The Dead", {BOSSX4_1, BOSSX5_1, BOSSX6_1}, {SQ_DESERTTOWN61, SQ_DESERTTOWN62, SQ_DESERTTOWN63}},
    {BOSSX3, "[X] Royalty", {BOSSX7_1, BOSSX8_1, BOSSX9_1}, {SQ_PORTTOWN61, SQ_PORTTOWN62, SQ_PORTTOWN63}},
    {BOSSX4, "[X] Earth, Wind and Fire", {BOSSX10_1, BOSSX11_1, BOSSX12_1}, {SQ_CASTLE61, SQ_CASTLE62, SQ_CASTLE63}},
    {BOSSX5, "[X] The Big 3", {BOSSX13_1, BOSSX14_1, BOSSX15_1}, {SQ_SNOWTOWN61, SQ_SNOWTOWN62, SQ_SNOWTOWN63}},
};
// clang-format on

std::vector<int> idsOf(const auto& events) {
    // Works for both tables, as it asks no more of a row than an id.
    std::vector<int> ids;
    for (const auto& event : events)
        ids.push_back(event.id);
    return ids;
}

} // namespace

std::vector<int> DB_Arena::createNormalEvent() {
    return idsOf(waveEvents);
}

std::vector<int> DB_Arena::createBossEvent() {
    return idsOf(kingEvents);
}

// The event is built anew on each call, and its requirements are judged during that call. Ask
// again after a quest has ended instead of keeping an old copy.
Game_Arena_Event DB_Arena::getEvent(int id) {
    Game_Arena_Event event;
    if (const Waves* waves = findRow(waveEvents, id)) {
        // The conversion is spelled out because a string_view does not turn into a std::string by
        // itself.
        event.setTitle(std::string(waves->title));
        event.setMusic(waves->music);
        // NORM1 therefore adds NORM1_1 four times.
        for (int slot = 0; slot < WAVE_SLOTS; ++slot)
            event.addEnemy(waves->enemy);
        event.addPreq(waves->quest);
    } else if (const Kings* kings = findRow(kingEvents, id)) {
        event.setTitle(std::string(kings->title));
        event.setMusic("musBattleBoss");
        for (const int enemy : kings->enemies)
            event.addEnemy(enemy);
        // BOSS1 depends on SQ_SMALLTOWN1, SQ_SMALLTOWN2 and SQ_SMALLTOWN3.
        for (const int quest : kings->quests)
            event.addPreq(quest);
    }
    // Comes last, once the row's requirements have all been added. It also runs for an id that
    // neither table knows, on an event without title, enemies or requirements.
    event.checkPreq();
    return event;
}
