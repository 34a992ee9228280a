/*
 * Looks up the names and icons of talent classes and node kinds, and builds the titles and stat
 * labels shown for them. The lookups go through lookOf(), which answers an unknown id with empty
 * strings, so callers need no check before they use a result. Talent ids are taken apart by the
 * same rule by which convertCL puts them together.
 */
#include "talents/DB_Talent.h"

#include "core/Id_List.h"

namespace DB_Talent {

namespace {

struct Look {
    int id;
    std::string_view name;
    std::string_view icon;
};

constexpr Look classes[] = {
    {.id = FIGHTER, .name = "Slayer", .icon = "iconSlayer"}, {.id = TANK, .name = "Guardian", .icon = "iconGuard"},
    {.id = THIEF, .name = "Thief", .icon = "iconThief"},     {.id = MAGE, .name = "Elementalist", .icon = "iconMage"},
    {.id = ROGUE, .name = "Trickster", .icon = "iconRogue"}, {.id = HEALER, .name = "Healer", .icon = "iconHealer"},
};

constexpr Look nodeKinds[] = {
    {.id = T_HP, .name = "HP +", .icon = "iconthp"},    {.id = T_MP, .name = "MP +", .icon = "icontmp"},
    {.id = T_ATK, .name = "ATK +", .icon = "icontatk"}, {.id = T_MAG, .name = "MAG +", .icon = "icontmag"},
    {.id = T_SPD, .name = "SPD +", .icon = "icontspd"}, {.id = T_CHOOSE, .name = "CHOOSE:", .icon = "icontchoose"},
};

// Indexed by level from 0, so a higher MAX_LEVEL needs more numerals here.
constexpr std::string_view numerals[MAX_LEVEL] = {"I", "II", "III", "IV", "V"};

// The views in a Look point at string literals, so they outlive the copy that is returned.
template <class Looks>
Look lookOf(const Looks& looks, int id) {
    const Look* look = findRow(looks, id);
    return look ? *look : Look{};
}

} // namespace

// Undoes convertCL: 17 gives class 17 / 5 = 3 and level 17 % 5 = 2, which is MAGE3. The (0, 0) for
// an id out of range is also the answer for FIGHTER1, so a caller that must tell them apart has to
// check the id first.
Game_Inventory convertTID(int tid) {
    if (tid < 0 || tid >= NUM_TALENTS)
        return {0, 0};
    return {tid / MAX_LEVEL, tid % MAX_LEVEL};
}

std::string_view getTalentName(int tClass) {
    return lookOf(classes, tClass).name;
}

std::string_view getTalentIcon(int tClass) {
    return lookOf(classes, tClass).icon;
}

std::string_view getTalentLevel(int level) {
    return level >= 0 && level < MAX_LEVEL ? numerals[level] : "ERROR LOL";
}

std::string getTitle(int tClass, int level) {
    return std::string(getTalentName(tClass)) + " " + std::string(getTalentLevel(level));
}

std::string getStatName(const Game_Talent& node) {
    const std::string name(lookOf(nodeKinds, node.type).name);
    // Needs the five raises to stay next to each other in NodeKind, from T_HP to T_SPD. A choice
    // lies outside and keeps its bare "CHOOSE:", while a spell has no row and gives an empty name.
    const bool isRaise = node.type >= T_HP && node.type <= T_SPD;
    return isRaise ? name + std::to_string(node.inc) : name;
}

std::string_view getStatIcon(const Game_Talent& node) {
    return getStatIconType(node.type);
}

std::string_view getStatIconType(int kind) {
    return lookOf(nodeKinds, kind).icon;
}

} // namespace DB_Talent
