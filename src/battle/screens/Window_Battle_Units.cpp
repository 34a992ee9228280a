/*
 * Gives every hero and enemy of a battle a Game_Battler, then answers which battler belongs to a
 * unit and who is drawn in front. The constructor sends heroes and then enemies through addUnit,
 * which puts each battler both into myBodies, whose child order decides the drawing, and into
 * arrUnits, which battlerOf searches. Sorting by depth comes last, once everyone has a place.
 * Later, switchPosition alters that order for one pair, and initPosition sorts it again.
 */
#include "battle/screens/Window_Battle_Units.h"

#include "battle/Battle_Field.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<Point, 4> heroSlots = {{{528, 224}, {624, 144}, {624, 304}, {720, 224}}};

using Formation = std::array<Point, 6>;

/// By the size of the troop.
constexpr std::array<Formation, 6> formations = {{
    {{{288, 224}}},
    {{{288, 144}, {288, 304}}},
    {{{344, 224}, {232, 144}, {232, 304}}},
    {{{400, 224}, {288, 144}, {288, 304}, {176, 224}}},
    {{{400, 144}, {400, 304}, {288, 144}, {288, 304}, {176, 224}}},
    {{{400, 144}, {400, 304}, {288, 144}, {288, 304}, {176, 144}, {176, 304}}},
}};

/// The leader of three, when wider than this, has the other two stand well back.
constexpr double MASSIVE = 96;
constexpr Formation massiveTrio = {{{344, 224}, {176, 144}, {176, 304}}};

// Kings and giants are drawn to fight alone. In company they must keep clear of the HUD and of each other.
constexpr Rect LEADER_ROOM = {-96, -116, 212, 216};
constexpr Rect ROW_ROOM = {-72, -68, 144, 136};
// Reaches 56 to either side, so on the columns of five or six, 112 apart at 176, 288 and 400,
// neighbouring rooms meet without overlapping.
constexpr Rect CROWD_ROOM = {-56, -68, 112, 136};

std::optional<Rect> roomOf(int index, std::size_t troopSize) {
    if (troopSize == 1)
        return std::nullopt;
    if (troopSize == 3 && index == 0)
        return LEADER_ROOM;
    return troopSize <= 4 ? ROW_ROOM : CROWD_ROOM;
}

} // namespace

Window_Battle_Units::Window_Battle_Units(Battle_Field& field) {
    for (const auto& hero : field.heroes()) {
        Game_Battler& battler = addUnit(*hero, hero->getHeroID(), {heroSlots.at(field.indexOf(*hero)), ROW_ROOM});
        if (hero->isDead())
            battler.animDeath();
    }

    std::vector<Game_Enemy>& enemies = field.enemies();
    for (Game_Enemy& enemy : enemies) {
        const int index = field.indexOf(enemy);
        // The tests before battlerOf matter: it can only measure the first enemy once that one has
        // been added, which holds by the time a later one is placed. If the first is 100 wide, the
        // second stands at x 176 instead of 232.
        const bool massive =
            enemies.size() == 3 && index > 0 && battlerOf(enemies.front()).bodyBounds().width > MASSIVE;
        const Formation& spots = massive ? massiveTrio : formations.at(enemies.size() - 1);
        Game_Battler& battler = addUnit(enemy, enemy.id, {spots.at(index), roomOf(index, enemies.size())});
        if (enemy.isBoss() == Game_Enemy::NORMAL)
            battler.showHP();
    }

    hideTurn();
    initPosition();
}

Game_Battler& Window_Battle_Units::addUnit(Game_Unit& unit, int heroID, Game_Battler::Place place) {
    return *arrUnits.emplace_back(myBodies->add<Game_Battler>(unit, heroID, place));
}

// Matches by address, so a copy of a unit is not found. The unit must be one that the constructor
// added, as the search result is dereferenced at once.
Game_Battler& Window_Battle_Units::battlerOf(const Game_Unit& unit) const {
    return **std::ranges::find(arrUnits, &unit, [](const auto& battler) { return &battler->getUnit(); });
}

void Window_Battle_Units::initPosition() {
    myBodies->sortByDepth();
}

void Window_Battle_Units::switchPosition(Game_Battler& atk, Game_Battler& def) {
    const auto depthOf = [this](const Node& battler) {
        const auto& bodies = myBodies->children();
        return static_cast<std::size_t>(std::ranges::find(bodies, &battler, &Ref<Node>::get) - bodies.begin());
    };
    const std::size_t back = depthOf(atk);
    const std::size_t front = depthOf(def);
    if (back >= front)
        return;
    // With atk at 1 and def at 4, def moves to 1 and pushes atk to 2, then atk moves to 4, and
    // those between are back at their old depths.
    myBodies->addChildAt(def, back);
    myBodies->addChildAt(atk, front);
}

void Window_Battle_Units::showTurn(const Game_Battler& battler) {
    myTurnIndicator->moveTo(battler.x, battler.y);
    myTurnIndicator->visible = true;
}
