#include "talents/DB_Talent.h"

#include "enemies/DB_Enemy_Common.h"

#include <iterator>

namespace DB_Talent {

namespace {

/// Prices keep step with what the enemies of the day pay: a node is worth so many foes of a rank.
struct CostRow {
    int lastPosition;
    int rank;
    int foes;
};

// clang-format off
constexpr CostRow costs[] = {
    { 0, 12,  5}, { 1, 13,  5}, { 2, 21,  6}, { 3, 22,  6}, { 4, 31,  7}, { 5, 32,  7}, { 6, 41,  8}, { 7, 42,  8},
    { 9, 51,  9}, {11, 61, 10}, {13, 61, 11}, {15, 61, 12}, {17, 64, 13}, {19, 64, 14}, {21, 64, 15}, {23, 66, 16},
    {25, 66, 17}, {27, 68, 18}, {29, 68, 19},
};
// clang-format on
constexpr CostRow costBeyond = {-1, 68, 20};

constexpr int NODES_PER_RATE = 5;
constexpr double rates[] = {1, 1.05, 1.1, 1.15};
constexpr double RATE_BEYOND = 1.2;

CostRow costRowOf(int position) {
    for (const CostRow& row : costs)
        if (position >= 0 && position <= row.lastPosition)
            return row;
    return costBeyond;
}

double rateOf(int num) {
    const int band = (num - 1) / NODES_PER_RATE;
    return num >= 1 && band < std::ssize(rates) ? rates[band] : RATE_BEYOND;
}

} // namespace

int tap(int tSequence, int num) {
    const CostRow row = costRowOf(tSequence);
    return static_cast<int>(DB_Enemy_Common::rank(row.rank).value().sp * row.foes * rateOf(num));
}

int sequenceUnlock(int unlocked) {
    if (unlocked < 0 || unlocked >= NUM_TALENTS)
        return -1;
    // The story climbs the levels two classes at a time; the other four classes follow one by one.
    return unlocked < 2 * MAX_LEVEL ? unlocked / 2 : unlocked % MAX_LEVEL;
}

} // namespace DB_Talent
