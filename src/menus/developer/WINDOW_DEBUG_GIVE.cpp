#include "menus/developer/WINDOW_DEBUG_GIVE.h"

#include "core/DB_Object.h"
#include "core/Game_Hero_Data.h"
#include "core/Game_System.h"
#include "menus/developer/Quest_Simulation.h"
#include "menus/developer/Window_Field.h"
#include "town/DB_Events.h"
#include "ui/Game_Object_Float.h"
#include "ui/Screens.h"
#include "units/Game_Equipment.h"
#include "units/Game_Hero.h"

#include <algorithm>

namespace {

constexpr int GIFT_AP = 100'000;
constexpr int GIFT_GOLD = 99'999;

struct Stats {
    int hp, mp, attack, magic, speed;
};

/// What a party has grown to by each chapter, by place. The first chapter has no fourth hero.
// clang-format off
constexpr Stats presets[][4] = {
    {{ 346,  31, 109,  75,  79}, { 340,  28,  81,  54, 113}, { 263,  47,  42, 148,  45}, {}},
    {{ 462,  46, 191, 116, 137}, { 495,  47, 127, 106, 159}, { 359,  89,  60, 234,  97}, { 686,  37, 122, 101, 114}},
    {{ 872,  60, 300, 153, 188}, { 633,  59, 194, 160, 349}, { 563, 134,  81, 358, 162}, { 962,  57, 182, 181, 191}},
    {{1113,  71, 366, 255, 341}, { 980,  65, 283, 246, 373}, { 792, 174, 102, 448, 202}, {1197,  69, 243, 215, 247}},
    {{1400, 100, 447, 309, 424}, {1072, 125, 415, 367, 549}, {1101, 229, 179, 602, 340}, {1754,  98, 349, 296, 365}},
    {{1418, 100, 512, 386, 495}, {1106, 129, 442, 382, 567}, {1143, 229, 192, 621, 367}, {1773,  98, 418, 341, 414}},
    {{1606, 112, 541, 412, 532}, {1335, 133, 482, 389, 592}, {1269, 241, 212, 681, 399}, {1931, 107, 178, 359, 446}},
};
// clang-format on

// The buttons stand on a grid of their own size, the top row clear of the title bar's rule.
constexpr Point GRID = {32, 36};
constexpr double CELL = 64;
constexpr int PRESET_COLUMN = 2;
constexpr int PRESETS_PER_COLUMN = 4;
constexpr int CUTSCENE_COLUMN = 11;
constexpr int CUTSCENE_ROW = 3;
constexpr Rect FIELD_IN_CELL = {0, 28, 64, 24};
constexpr double FIELD_LABEL_Y = 10;
constexpr int FIELD_DIGITS = 5;

constexpr Rect STATUS = {400, 64, 332, 346};
constexpr Point STATUS_LINE = {220, 15};

Point cellAt(int column, int row) {
    return GRID + Point{CELL * column, CELL * row};
}

/// What the hero's weapon and armour add to its stats.
Stats wornBy(const Game_Hero& hero) {
    Stats worn{};
    for (int slot = 0; slot <= Game_Hero::NUM_ARMOR_SLOTS; ++slot) {
        const Game_Equipment piece = DB_Object::getEquip(hero.getWorn(slot));
        worn = {worn.hp + piece.getHP(), worn.mp + piece.getMP(), worn.attack + piece.getAttack(),
                worn.magic + piece.getMagic(), worn.speed + piece.getSpeed()};
    }
    return worn;
}

/// A preset is what the hero has grown to by itself, and what it wears adds to that as always: so taking its gear off
/// afterwards leaves it at the preset, never below what play can give.
void applyPreset(const Stats (&preset)[4]) {
    for (std::size_t place = 0; place < std::min(std::size(preset), Game_System::Hero.size()); ++place) {
        const Stats stats = preset[place];
        if (stats.hp == 0)
            continue;
        Game_Hero& hero = *Game_System::Hero[place];
        const Stats worn = wornBy(hero);
        hero.initHP(stats.hp + worn.hp);
        hero.initMP(stats.mp + worn.mp);
        hero.setStats(stats.attack + worn.attack, stats.magic + worn.magic, stats.speed + worn.speed);
    }
}

void runAP() {
    for (const auto& hero : Game_System::Hero)
        hero->addEXP(GIFT_AP);
}

void runLEVEL() {
    for (int level = 0; level < DB_Talent::MAX_LEVEL; ++level)
        party().addPartyClass(level);
}

/// Takes so many lines off the front of a text.
std::string_view takeLines(std::string_view& text, int count) {
    std::size_t end = 0;
    while (count-- > 0 && end < text.size())
        end = std::min(text.find('\n', end), text.size() - 1) + 1;
    return std::exchange(text, text.substr(end)).substr(0, end);
}

} // namespace

WINDOW_DEBUG_GIVE::WINDOW_DEBUG_GIVE(int node, std::function<void()> mapChanged)
    : Window_Framed("DEBUG"), myNode(node), myMapChanged(std::move(mapChanged)), layerStats(add<Node>()),
      layerCutscenes(add<Node>()) {
    layerStats->moveTo(STATUS.x, STATUS.y);
    refreshStats();
    createButtons();
    txtAchievement = addField("ACH:", 1, 5);
    txtLevel = addField("LVL:", 2, 4);
    txtID = addField("ID:", 1, 4);
    refreshCutscene();
}

void WINDOW_DEBUG_GIVE::createButtons() {
    addCommand(*this, "UNLOCK MAP", 0, 0, [this] { runMAP(); });
    addCommand(*this, "GIVE AP", 0, 1, runAP);
    addCommand(*this, "GIVE GOLD", 0, 2, [] { party().addGold(GIFT_GOLD); });
    addCommand(*this, "GIVE LEVEL", 0, 3, runLEVEL);
    addCommand(*this, "GIVE", 0, 4, [this] { runGIVE(); });
    addCommand(*this, "GIVE ACH", 0, 5, [this] { Game_System::addAchievement(txtAchievement->number()); });
    addCommand(*this, "SIM QUEST", 1, 0, [this] { simulate(Quest_Simulation::simQuest); });
    addCommand(*this, "SIM DUNGEON", 1, 1,
               [this] { simulate([this] { return Quest_Simulation::simDungeon(myNode); }); });
    for (int i = 0; i < std::ssize(presets); ++i)
        addCommand(*this, "CH" + std::to_string(i + 1), PRESET_COLUMN + i / PRESETS_PER_COLUMN, i % PRESETS_PER_COLUMN,
                   [i] { applyPreset(presets[i]); });
    addCommand(*this, "A-RESET", PRESET_COLUMN + 1, PRESETS_PER_COLUMN - 1, {});
}

Window_Button& WINDOW_DEBUG_GIVE::addCommand(Node& layer, std::string_view label, int column, int row,
                                             std::function<void()> action) {
    const Point place = cellAt(column, row);
    Window_Button& button = *layer.add<Window_Button>(label, place.x, place.y, Window_Button::SMALL);
    if (action)
        layer.listen(button, Pointer::Click, std::move(action));
    return button;
}

Ref<Window_Field> WINDOW_DEBUG_GIVE::addField(std::string_view label, int column, int row) {
    auto field = add<Window_Field>(FIELD_IN_CELL, FIELD_DIGITS, "0123456789");
    field->moveTo(cellAt(column, row));
    field->add<Window_Text>(label, FIELD_IN_CELL.x, FIELD_LABEL_Y);
    field->content().setText("0");
    return field;
}

void WINDOW_DEBUG_GIVE::refreshStats(const std::string& report) {
    const std::string status = "Main Quest: " + std::to_string(party().getMainQuest()) +
                               "\nSide Quest: " + std::to_string(party().getSideQuest()) + "\n\nPrev Dungeon stats:\n" +
                               report;

    // A deep dungeon's report runs to hundreds of lines, which get as many columns of as small a type as they need.
    const auto lines = std::ranges::count(status, '\n') + 1;
    const auto linesPerColumn = [](double scale) { return static_cast<int>(STATUS.height / (STATUS_LINE.y * scale)); };
    double scale = 1;
    while (linesPerColumn(scale) * static_cast<int>(STATUS.width / (STATUS_LINE.x * scale)) < lines)
        scale *= 0.95;

    layerStats->removeAllChildren();
    layerStats->setScale(scale);
    std::string_view rest = status;
    for (int column = 0; !rest.empty(); ++column)
        layerStats->add<Window_Text>(takeLines(rest, linesPerColumn(scale)), STATUS_LINE.x * column, 0);
}

void WINDOW_DEBUG_GIVE::refreshCutscene() {
    layerCutscenes->removeAllChildren();
    const Game_Quest quest = DB_Events::getQuest(party().getMainQuest());
    int row = CUTSCENE_ROW;
    for (const auto& scene : {std::pair{"Intro", quest.cIntro}, {"Before", quest.cBefore}, {"After", quest.cAfter}}) {
        const auto play = [this, name = scene.second] {
            if (!name.empty())
                addChild(*Screens::get().cutscene(name));
        };
        addCommand(*layerCutscenes, scene.first, CUTSCENE_COLUMN, row++, play).turnEnabled(!scene.second.empty());
    }
}

void WINDOW_DEBUG_GIVE::refreshMap() const {
    if (myMapChanged)
        myMapChanged();
}

void WINDOW_DEBUG_GIVE::runMAP() {
    for (int node = 0; node < DB_Map::NUM_NODES; ++node)
        party().openMapNode(node);
    refreshMap();
    close();
}

void WINDOW_DEBUG_GIVE::runGIVE() {
    Game_Inventory object = {txtID->number(), txtLevel->number()};
    if (!DB_Object::exists(object.id))
        return;
    // A piece comes no higher than its top level, as everywhere else in the game, so that the save still loads.
    if (DB_Object::isEquipment(object.id))
        object.level = std::min(object.level, DB_Object::getEquip({object.id, 1}).getMaxLevel());
    party().addInventory(object);
    add<Game_Object_Float>(object, Game_System::GAME_PIXEL_WIDTH_HALF, Game_System::GAME_PIXEL_HEIGHT_HALF);
}

void WINDOW_DEBUG_GIVE::simulate(const std::function<std::string()>& simulation) {
    const Party_Floor floor = party();
    const Party_Place place = party();
    const std::string report = simulation();
    // Without a map beneath, a dungeon is paused there, and it goes on using its rooms.
    if (myNode == DB_Map::NO_NODE) {
        static_cast<Party_Floor&>(party()) = floor;
        static_cast<Party_Place&>(party()) = place;
    }
    refreshMap();
    refreshStats(report);
    refreshCutscene();
}
