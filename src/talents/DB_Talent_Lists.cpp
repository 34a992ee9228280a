/*
 * Builds the node list of a class-level from the compact string in its TalentRow. The take
 * functions share one string view and each cuts off the front what it has read, so the order of
 * the calls is the order of the string. Stat nodes are made and priced first, and spells are
 * inserted afterwards, so spells do not move the prices of the nodes behind them.
 */
#include "talents/DB_Talent.h"

#include "core/Id_List.h"
#include "talents/TalentRow.h"

namespace DB_Talent {

namespace {

/// The letters of T_HP to T_SPD.
constexpr std::string_view KINDS = "HPAMS";
/// Wherever it stands, a spell costs what this stat node does.
constexpr int SPELL_PRICED_AS = 16;

// `code` must not be empty.
char take(std::string_view& code) {
    const char first = code.front();
    code.remove_prefix(1);
    return first;
}

// Reads a letter and, if one follows, a single digit that replaces the row's raise. With an ATK
// raise of 4, "A" gives +4 and "A5" gives +5. The letter must be one of KINDS, because its place
// there is the index into the raises.
Game_Talent takeRaise(std::string_view& code, const TalentRow& row, int cost) {
    const int kind = static_cast<int>(KINDS.find(take(code)));
    const bool ownRaise = !code.empty() && code.front() >= '0' && code.front() <= '9';
    return {.type = T_HP + kind, .inc = ownRaise ? take(code) - '0' : row.raises[kind], .cost = cost};
}

Game_Talent takeNode(std::string_view& code, const TalentRow& row, int cost) {
    if (!code.starts_with('('))
        return takeRaise(code, row, cost);
    Game_Talent choice{.type = T_CHOOSE};
    // Each turn of the loop eats one separator: first the bracket, then the slash, and last the
    // closing bracket that ends it. So "(H/A)" leaves two options, each with the full price of the
    // node, while the choice itself stays at 0.
    while (take(code) != ')')
        choice.choose.push_back(takeRaise(code, row, cost));
    return choice;
}

} // namespace

std::vector<Game_Talent> getTalents(int heroID, int tClass, int tLevel, int tSequence) {
    // A class or level that does not exist becomes -1 here, which is the id of no row.
    const TalentRow* found = findRow(rowsOf(heroID), convertCL(tClass, tLevel));
    if (!found)
        return {};

    const TalentRow& row = *found;
    std::vector<Game_Talent> nodes;
    std::string_view code = row.nodes;
    for (int num = 1; !code.empty(); ++num)
        nodes.push_back(takeNode(code, row, tap(tSequence, num)));
    // A spell of 0 is an unused slot. The rest go in one after another, so an index counts the
    // spells inserted before it as well as the stat nodes.
    for (const auto [spell, index] : row.spells)
        if (spell != 0)
            nodes.insert(nodes.begin() + index,
                         {.type = T_SPELL, .inc = spell, .cost = tap(tSequence, SPELL_PRICED_AS)});
    return nodes;
}

int getNumNodes(int heroID, int tid) {
    const auto [tClass, level] = convertTID(tid);
    // The sequence only sets prices, so 0 does as well as another for counting.
    return static_cast<int>(getTalents(heroID, tClass, level, 0).size());
}

} // namespace DB_Talent
