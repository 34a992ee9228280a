/*
 * Turns the words of a script into the game's numeric ids through fixed tables, and puts hero
 * names into text. The four lookups share idOf(), which throws when its table lacks the name.
 * fill() works through a text from brace to brace and takes its placeholders from HEROES alone.
 * checked() runs that same fill() with empty names, so a text it has passed holds no open brace
 * and no unknown hero.
 */
#include "cutscenes/Story_Names.h"

#include "cutscenes/Story_Source.h"
#include "units/HeroIds.h"
#include "units/ItemIds.h"
#include "world/MapIds.h"

#include <algorithm>
#include <span>

namespace {

struct Named {
    std::string_view name;
    int id;
};

constexpr Named HEROES[] = {
    {"d", DB_Hero::HERO1}, {"lina", DB_Hero::HERO2}, {"mari", DB_Hero::HERO3}, {"kaz", DB_Hero::HERO4}};

constexpr Named GUESTS[] = {{"ZOZIZU", DB_Hero::ZOZIZU}, {"ZOZIZU2", DB_Hero::ZOZIZU2}, {"DEZEDA", DB_Hero::DEZEDA}};

constexpr Named ITEMS[] = {
    {"BOMB1", DB_Items::BOMB1},
    {"QUEST_FIRE", DB_Items::QUEST_FIRE},
    {"QUEST_EARTH", DB_Items::QUEST_EARTH},
    {"QUEST_WIND", DB_Items::QUEST_WIND},
    {"QUEST_WATER", DB_Items::QUEST_WATER},
    {"Q_AUTOGRAPH", DB_Items::Q_AUTOGRAPH},
    {"Q_WHISTLE", DB_Items::Q_WHISTLE},
};

constexpr Named TOWNS[] = {
    {"SMALLTOWN", DB_Map::SMALLTOWN}, {"DESERTTOWN", DB_Map::DESERTTOWN}, {"PORTTOWN", DB_Map::PORTTOWN},
    {"CASTLE", DB_Map::CASTLE},       {"SNOWTOWN", DB_Map::SNOWTOWN},
};

int idOf(std::span<const Named> table, std::string_view what, std::string_view name) {
    const auto found = std::ranges::find(table, name, &Named::name);
    if (found == table.end())
        throw Story_Source::unknown(what, name);
    return found->id;
}

/// Raises the plain letters and those from à to þ, which in UTF-8 also differ from their capitals by one bit.
std::string capitals(std::string_view text) {
    // À is C3 80 and à is C3 A0 in UTF-8, so flipping this bit of the second byte changes the
    // case, just as it turns a (0x61) into A (0x41).
    constexpr char CASE_BIT = 0x20;
    std::string raised(text);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // The byte 0xb7 is left out because after C3 it is the division sign, which the flip would
        // turn into a multiplication sign.
        const bool accented = i > 0 && text[i - 1] == '\xc3' && byte >= 0xa0 && byte <= 0xbe && byte != 0xb7;
        if (accented || (byte >= 'a' && byte <= 'z'))
            raised[i] ^= CASE_BIT;
    }
    return raised;
}

} // namespace

namespace Story_Names {

int hero(std::string_view name) {
    return idOf(HEROES, "hero", name);
}

int guest(std::string_view name) {
    return idOf(GUESTS, "guest", name);
}

int item(std::string_view name) {
    return idOf(ITEMS, "item", name);
}

int town(std::string_view name) {
    return idOf(TOWNS, "town", name);
}

std::string fill(std::string_view text, const std::function<std::string(int)>& nameOf) {
    std::string filled;
    for (std::size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
        const std::size_t close = text.find('}', open);
        if (close == std::string_view::npos)
            throw Story_Error("a { is never closed");
        const std::string_view name = text.substr(open + 1, close - open - 1);
        // A name must be wholly small or wholly capital: {Lina} matches no raised row, goes on to
        // hero() as it stands and throws there.
        const auto* shouted = std::ranges::find(HEROES, name, [](const Named& row) { return capitals(row.name); });
        filled += text.substr(0, open);
        filled += shouted != std::end(HEROES) ? capitals(nameOf(shouted->id)) : nameOf(hero(name));
        // Only the rest of the text is searched again, so a brace within a hero's name is never
        // read as a placeholder.
        text.remove_prefix(close + 1);
    }
    return filled += text;
}

std::string checked(std::string_view text) {
    fill(text, [](int) { return std::string(); });
    return std::string(text);
}

} // namespace Story_Names
