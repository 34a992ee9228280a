/*
 * Answers an arena id with a fighter built from an enemy of the ordinary tables. An id within a
 * wave's run of five becomes a random species, weighted by how far the wave has come; a king's id,
 * or the one after it, becomes his first or second form. The ordinary loot is cleared, every form
 * but the last is linked to the next arena id, and the last one carries the prize. The tables are
 * constant, so calls differ through Random and through what DB_Enemy::getEnemy answers.
 */
#include "enemies/DB_Enemy_Arena.h"

#include "core/Id_List.h"
#include "enemies/DB_Enemy.h"
#include "enemies/DB_Enemy_Common.h"
#include "runtime/Random.h"
#include "units/ItemIds.h"

#include <optional>
#include <vector>

namespace DB_Enemy_Arena {
namespace {

using namespace DB_Enemy_Common;
using enum DB_Enemy::Id;
using Ids = std::initializer_list<int>;

/// The chapter of a last form's drops, and what is added to their chances.
struct Prize {
    int ch;
    // The three additions are percentage points. With {6, 2, 12, 15} a wave gives each armour at 4
    // + 2 = 6, STATPOT at 4 + 12 = 16 and COMP at 4 + 6 + 15 = 25 percent.
    int addArm;
    int addStat;
    int addComp;
};

/// Five monsters in turn, whose ids count up from `id`.
struct WaveRow {
    // Rows need ids at least NUM_FORMS apart, because getEnemy takes the first row whose run holds
    // the id.
    int id;
    /// The stat rank that sets the pay.
    int key;
    Prize prize;
    /// The waves whose species it has as well.
    std::optional<int> widens{};
    // Each tier needs a species here or in the widened row, or rollSpecies has nothing to pick
    // from; NORMX4_1 lists none and lives wholly on NORM4_1.
    Ids tier1{};
    Ids tier2{};
    Ids tier3{};
};

/// A king's second form, if he has one, has the next id.
struct KingRow {
    int id;
    int king;
    Prize prize;
};

// Relative weights, not percentages: the rows add up to 35, 45, 60, 45 and 35.
struct TierWeights {
    int tier1, tier2, tier3;
};

/// A slot begins with mostly small fry and ends with mostly giants.
constexpr TierWeights formWeights[] = {{20, 10, 5}, {20, 15, 10}, {20, 20, 20}, {10, 15, 20}, {5, 10, 20}};
constexpr int NUM_FORMS = std::size(formWeights);

// clang-format off
constexpr WaveRow waves[] = {
    {.id = NORM1_1, .key = 13, .prize = {1, 0, 0, 0}, .tier1 = {SLIME1, GOBLIN1, ENT1, BAT1, WISP1, CRAB1, FROG1},
     .tier2 = {ZOMBIE1, CAT1, DOG1, SMALLBIRD1, BUTTERFLY1, PLANT1},
     .tier3 = {SKELETONARMOR1, TURTLE1, ORC1, BEHEMOTH1, EARTHGOLEM1}},
    {.id = NORM2_1, .key = 22, .prize = {2, 0, 2, 5}, .tier1 = {SLIME2, HYENA1, BAT2, WISP2},
     .tier2 = {SCORPION1, STALKER1, CTHIEF1, SKELETON1, SKELETONARCHER1, VULTURE1, ZOMBIE2, MUMMY1, SNAKE1},
     .tier3 = {GIANTWORM1, SPHYNX1, SKELETONARMOR2, DJINN1}},
    {.id = NORM3_1, .key = 32, .prize = {3, 0, 4, 10}, .tier1 = {SMALLSPIDER1, GOBLIN2, ENT2, CRAB2, FROG2, IMP1},
     .tier2 = {SPIDER1, BUTTERFLY2, SNAKE2, LOTUS1, DOG2, SKELETON2, SKELETONARCHER2, SUCUBUS},
     .tier3 = {TURTLE2, ORC2, WAREWOLF1, SKELETONARMOR3, DEMON1}},
    {.id = NORM4_1, .key = 42, .prize = {4, 0, 6, 0},
     .tier1 = {GNOLL1, PLANT2, BUTTERFLY3, SMALLBIRD2, SLIME3, SCORPION2, CTHIEF2, IMP2, WISP3},
     .tier2 = {RAPTOR1, CHIMERA1, HARPY1, BIRD2, VULTURE2, CERB2, SUCUBUS2},
     .tier3 = {SASQUASH1, SAMURAI1, GIANTWORM2, WINDGOLEM1, WAREWOLF2, MINOTOR1, BEHEMOTH2, EARTHGOLEM2, FIREGOLEM1}},
    {.id = NORM5_1, .key = 51, .prize = {5, 0, 8, 5},
     .tier1 = {SLIME4, GNOLL2, BAT3, GOBLIN3, SMALLSPIDER2, SMALLBIRD3},
     .tier2 = {HARPY2, CHIMERA2, SPIDER2, BIRD4, RAPTOR2},
     .tier3 = {SASQUASH2, WAREWOLF3, SAMURAI2, MINOTOR2, WATERELEM, SPHYNX2, WINDGOLEM2}},
    {.id = NORMX1_1, .key = 61, .prize = {6, 0, 10, 10}, .widens = NORM1_1, .tier1 = {CRAB6, SMALLSPIDER6, EX_BAT},
     .tier2 = {SKELETON6, SPIDER6, EX_BIRD, EX_VULTURE}, .tier3 = {TURTLE6, ORC6, EX_ORC}},
    {.id = NORMX2_1, .key = 64, .prize = {6, 2, 12, 15}, .widens = NORM2_1, .tier1 = {FROG6, STALKER6, THIEF6},
     .tier2 = {SNAKE6, EX_DOG, EX_BOAR}, .tier3 = {SAMURAI6, ICEGOLEM6, EX_SASQUASH, EX_SKELETONARMOR}},
    {.id = NORMX3_1, .key = 66, .prize = {6, 4, 14, 20}, .widens = NORM3_1, .tier1 = {ENT6, GNOLL6},
     .tier2 = {HARPY6, SCORPION6}, .tier3 = {BIRD6, BEHEMOTH6}},
    {.id = NORMX4_1, .key = 68, .prize = {6, 4, 14, 20}, .widens = NORM4_1},
    {.id = NORMX5_1, .key = 68, .prize = {6, 4, 14, 20}, .widens = NORM5_1, .tier1 = {WISP6, IMP6, CERB6},
     .tier2 = {STALKER62, SUCCUBUS6}, .tier3 = {SAMURAI62, MINOTOR6}},
};

constexpr KingRow kings[] = {
    {BOSS1_1, KINGSLIME, {1, 0, 0, 0}},
    {BOSS2_1, FROGKING, {1, 0, 0, 0}},
    {BOSS3_1, CRABKING, {2, 0, 0, 0}},
    {BOSS4_1, BATKING, {2, 0, 3, 5}},
    {BOSS5_1, MUMMYKING, {2, 0, 3, 5}},
    {BOSS6_1, ZOMBIEKING, {3, 0, 3, 5}},
    {BOSS7_1, QUEENSLIME, {3, 0, 6, 0}},
    {BOSS8_1, SKELETONKING, {3, 0, 6, 0}},
    {BOSS9_1, SPIDERKING, {4, 0, 6, 0}},
    {BOSS10_1, BIRDKING, {4, 0, 9, 5}},
    {BOSS11_1, DJINNKING, {4, 0, 9, 5}},
    {BOSS12_1, WORMKING, {5, 0, 9, 5}},
    {BOSS13_1, YETIKING, {5, 0, 12, 10}},
    {BOSS14_1, SAMURAIKING, {5, 0, 12, 10}},
    {BOSS15_1, WOLFKING, {6, 0, 12, 10}},
    {BOSSX1_1, KINGSLIMEX, {6, 0, 14, 12}},
    {BOSSX2_1, FROGKINGX, {6, 0, 14, 12}},
    {BOSSX3_1, CRABKINGX, {6, 0, 14, 12}},
    {BOSSX4_1, BATKINGX, {6, 0, 16, 14}},
    {BOSSX5_1, MUMMYKINGX, {6, 0, 16, 14}},
    {BOSSX6_1, ZOMBIEKINGX, {6, 0, 16, 14}},
    {BOSSX7_1, QUEENSLIMEX, {6, 0, 18, 16}},
    {BOSSX8_1, SKELETONKINGX, {6, 0, 18, 16}},
    {BOSSX9_1, SPIDERKINGX, {6, 0, 20, 18}},
    {BOSSX10_1, BIRDKINGX, {6, 0, 20, 18}},
    {BOSSX11_1, DJINNKINGX, {6, 0, 20, 18}},
    {BOSSX12_1, WORMKINGX, {6, 0, 20, 18}},
    {BOSSX13_1, YETIKINGX, {6, 0, 20, 18}},
    {BOSSX14_1, SAMURAIKINGX, {6, 0, 20, 18}},
    {BOSSX15_1, WOLFKINGX, {6, 0, 20, 18}},
};
// clang-format on

int rollSpecies(const WaveRow& row, TierWeights weights) {
    // For {20, 10, 5} the draw runs from 0 to 34: 0 to 19 is tier 1, 20 to 29 tier 2, 30 to 34
    // tier 3.
    const int draw = Random::below(weights.tier1 + weights.tier2 + weights.tier3);
    const auto tier = draw < weights.tier1                   ? &WaveRow::tier1
                      : draw < weights.tier1 + weights.tier2 ? &WaveRow::tier2
                                                             : &WaveRow::tier3;
    // The row named by `widens` must exist, as the pointer is not tested, and its own `widens` is
    // not followed. NORMX1_1 picks among 7 + 3 = 10 species of tier 1.
    std::vector<int> species = row.widens ? findRow(waves, *row.widens)->*tier : Ids{};
    species.insert(species.end(), row.*tier);
    return Random::pick(species);
}

// `chance` is the base percentage. In chapter 1 the tier 3 armour and COMP pickers answer
// tINVALID, which goes to addLoot as it is.
void addTreasures(Game_Enemy& enemy, Prize prize, int chance, int scrap) {
    enemy.addLoot(getRareArmors(prize.ch, 3), 1, chance + prize.addArm);
    enemy.addLoot(getRareArmors(prize.ch, 2), 1, chance + prize.addArm);
    enemy.addLoot(STATPOT(), 1, chance + prize.addStat);
    enemy.addLoot(COMP(prize.ch), 1, chance + 6 + prize.addComp);
    enemy.addLoot(DB_Items::UPGRADE1, scrap, 100);
}

void addSupplies(Game_Enemy& enemy, int ch) {
    getCommonLoot(enemy, ch, 3);
    // Drawn in its own statement, since call arguments have no fixed order of evaluation and both
    // the kind and the count use Random.
    const int bomb = BOMB(ch);
    enemy.addLoot(bomb, Random::below(2) + 1, 100);
}

// Key 13 pays 20 * 25 = 500 gold and 8 * 15 = 120 EXP. A key without a rank makes value() throw.
void setNormalLoot(Game_Enemy& enemy, int key, Prize prize) {
    const Stat_Rank pay = rank(key).value();
    enemy.setGoldDrop(pay.gold * 25);
    enemy.setEXP(pay.sp * 15);
    addTreasures(enemy, prize, 4, 3 + 2 * prize.ch);
    addSupplies(enemy, prize.ch);
}

// Doubles the gold and EXP that the king brings along, so it must run once, and after a reset that
// leaves them alone.
void setBossLoot(Game_Enemy& enemy, Prize prize) {
    enemy.setGoldDrop(enemy.getGoldDrop() * 2);
    enemy.setEXP(enemy.getEXP() * 2);
    addTreasures(enemy, prize, 8, 5 + 3 * prize.ch);
    getBossLoot(enemy, prize.ch, prize.ch);
    addSupplies(enemy, prize.ch);
}

Game_Enemy buildWave(const WaveRow& row, int form) {
    Game_Enemy enemy = *DB_Enemy::getEnemy(rollSpecies(row, formWeights[form]));
    enemy.resetLootExpGold();
    if (form + 1 < NUM_FORMS)
        enemy.setNextForm(row.id + form + 1);
    else
        setNormalLoot(enemy, row.key, row.prize);
    return enemy;
}

/// In the arena a king is an ordinary enemy, from whom the party may flee.
Game_Enemy buildKing(const KingRow& row, int king) {
    Game_Enemy enemy = *DB_Enemy::getEnemy(king);
    enemy.setBoss(Game_Enemy::NORMAL);
    enemy.resetLoot();
    // The king's own next form is an id of the ordinary tables. It is swapped for the arena id so
    // that the second form is built here too and gets the arena's loot.
    if (enemy.getNextForm() != -1)
        enemy.setNextForm(row.id + 1);
    else
        setBossLoot(enemy, row.prize);
    return enemy;
}

} // namespace

Game_Enemy getEnemy(int id) {
    for (const WaveRow& row : waves)
        if (id >= row.id && id < row.id + NUM_FORMS)
            return buildWave(row, id - row.id);
    if (const KingRow* row = findRow(kings, id))
        return buildKing(*row, row->king);
    // Reached when no row has the id itself, so a king with a second form needs the id after his
    // own left free. For a king without one, that id falls through to the bare enemy.
    if (const KingRow* row = findRow(kings, id - 1))
        if (const int secondForm = DB_Enemy::getEnemy(row->king)->getNextForm(); secondForm != -1)
            return buildKing(*row, secondForm);
    return {};
}

} // namespace DB_Enemy_Arena
