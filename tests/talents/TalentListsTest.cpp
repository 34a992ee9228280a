/*
 * Pins down the talent grids: what a node costs, where choices and spells stand, and how a hero
 * learns through them. The first tests compare the lists from getTalents with tap and with the
 * layouts. The Learning tests play on a FreshGame, where a Game_Class_Level spends a hero's EXP
 * node by node and completed talents yield the tokens that unlock further ones.
 */
#include "support/FreshGame.h"
#include "talents/DB_Grid_Node.h"
#include "talents/DB_Talent.h"
#include "talents/Game_Class_Level.h"
#include "units/DB_Hero.h"
#include "units/DB_Spells.h"

#include <cmath>
#include <set>

using namespace DB_Talent;
using namespace DB_Hero;

namespace {

// A choice node carries its price in its options and not in itself.
int priceOf(const Game_Talent& node) {
    return node.type == T_CHOOSE ? node.choose.at(0).cost : node.cost;
}

// A position has a base price, which grows by 5% of itself after every five nodes and is rounded
// down. At position 5 the base is 840, and nodes 6, 11, 16 and 21 cost 882, 924, 965 and 1008,
// where the third would be 966 on paper.
TEST(TalentCosts, FollowTheUnlockPositionAndTheNodeNumber) {
    // Five products that are whole on paper come out one lower.
    constexpr int cases[][3] = {
        {0, 1, 25},      {0, 5, 25},      {0, 6, 26},     {0, 15, 27},    {0, 16, 28},
        {0, 21, 30},     {0, 0, 30},      {5, 1, 840},    {5, 6, 882},    {5, 11, 924},
        {5, 16, 965},    {5, 21, 1008},   {9, 1, 3600},   {13, 16, 6324}, {14, 16, 6899},
        {22, 16, 12879}, {24, 16, 13684}, {29, 1, 15200}, {30, 1, 16000}, {-1, 1, 16000},
    };
    for (const auto& [position, number, cost] : cases)
        EXPECT_EQ(tap(position, number), cost) << position << " " << number;

    constexpr int kazFirst[MAX_CLASS] = {676, 674, 646, 644, 672, 644};
    for (int tClass = 0; tClass < MAX_CLASS; ++tClass) {
        int total = 0;
        for (const Game_Talent& node : getTalents(HERO4, tClass, 0, 0))
            total += priceOf(node);
        EXPECT_EQ(total, kazFirst[tClass]);
    }
}

TEST(TalentLists, HaveAChoiceAtEveryFourthNodeAndFitTheirLayouts) {
    constexpr int totals[] = {720, 713, 726, 726};
    for (const int heroID : {HERO1, HERO2, HERO3, HERO4}) {
        // Kept across all talents of one hero, so that a spell met twice in different talents is
        // noticed.
        std::set<int> spells;
        int total = 0;
        for (int tid = 0; tid < NUM_TALENTS; ++tid) {
            SCOPED_TRACE(testing::Message() << "hero " << heroID << ", talent " << tid);
            const auto [tClass, level] = convertTID(tid);
            const auto nodes = getTalents(heroID, tClass, level, 5);
            total += getNumNodes(heroID, tid);
            EXPECT_LT(nodes.size(), DB_Grid_Node::getLayout(tClass).size());
            int number = 0;
            for (const Game_Talent& node : nodes) {
                if (node.type == T_SPELL) {
                    EXPECT_TRUE(DB_Spells::exists(node.inc) && spells.insert(node.inc).second);
                    // The price of a sixteenth node at this position, wherever in the list the
                    // spell stands.
                    EXPECT_EQ(node.cost, 965);
                    continue;
                }
                // Spells have been skipped above, so they do not move the numbering on.
                ++number;
                // Nodes 5, 9, 13 and so on offer two options; node 1 would fit the remainder too
                // and is left out by the first condition.
                EXPECT_EQ(node.choose.size(), number > 1 && number % 4 == 1 ? 2 : 0);
                EXPECT_EQ(priceOf(node), tap(5, number));
            }
        }
        EXPECT_EQ(total, totals[heroID]);
        EXPECT_EQ(spells.size(), 71);
    }
    EXPECT_TRUE(getTalents(ZOZIZU, FIGHTER, 0, 0).empty());
    EXPECT_TRUE(getTalents(HERO1, FIGHTER, 5, 0).empty());
}

TEST(TalentLists, KeepLinasExceptions) {
    const auto thief = getTalents(HERO2, THIEF, 0, 0);
    // The index counts spells as well, from 0. The two names are joined without a space, and node
    // 23 below has the amounts the other way round.
    EXPECT_EQ(getStatName(thief[6].choose[0]) + getStatName(thief[6].choose[1]), "SPD +4ATK +5");
    EXPECT_EQ(getStatName(thief[23].choose[0]) + getStatName(thief[23].choose[1]), "SPD +5ATK +4");
    const auto guardian = getTalents(HERO2, TANK, 3, 0);
    EXPECT_EQ(guardian[6].inc, DB_Spells::CONCENTRATE);
    EXPECT_EQ(guardian[15].inc, DB_Spells::ATKUP2);
}

TEST(TalentLayouts, StepStraightOrDiagonally) {
    for (int tClass = 0; tClass < MAX_CLASS; ++tClass) {
        const auto layout = DB_Grid_Node::getLayout(tClass);
        for (std::size_t i = 1; i < layout.size(); ++i) {
            const Point step = layout[i] - layout[i - 1];
            // Only the size of a step counts, so a path may run in any direction, but two nodes in
            // a row cannot share a place.
            const Point size = {std::abs(step.x), std::abs(step.y)};
            EXPECT_TRUE(size == Point({128, 0}) || size == Point({0, 128}) || size == Point({96, 96}));
        }
    }
}

using Learning = FreshGame;

TEST_F(Learning, TokensCarryEveryHeroThroughAllThirtyLevels) {
    for (const auto& learner : Game_System::Hero) {
        // Enough that a lack of EXP never ends the learning early.
        learner->setEXP(10'000'000);
        std::string tokens;
        for (int position = 0; position < NUM_TALENTS; ++position) {
            for (int tid = 0; tid < NUM_TALENTS; ++tid) {
                const auto [tClass, level] = convertTID(tid);
                // Spends a token as soon as there is a locked talent of its level, lowest id
                // first.
                if (learner->getTalentUnlock()[level] > 0 && learner->getTalent()[tid] == TALENT_LOCKED) {
                    learner->talentUnlock(tClass, level);
                    learner->removeTalentUnlock(level);
                    tokens += std::to_string(level + 1);
                }
            }
            const auto [tClass, level] = convertTID(learner->getTalentSequence().at(position));
            Game_Class_Level path(*learner, tClass, level);
            bool wonToken = false;
            // Keeps the answer of the last call, the one that completes the talent.
            while (path.canLearn())
                wonToken = path.learn();
            ASSERT_TRUE(path.isComplete());
            // Every completed talent but the last wins a token, 29 in all.
            EXPECT_EQ(wonToken, position < NUM_TALENTS - 1);
            EXPECT_FALSE(path.learn());
            path.awardMastery();
        }
        // These are 29 digits, one for each token won; comparing the end leaves room for tokens
        // held from the start.
        EXPECT_TRUE(tokens.ends_with("12233445512345123451234512345")) << tokens;
        EXPECT_EQ(learner->getTalentUnlock(), std::vector<int>(MAX_LEVEL));
        EXPECT_EQ(learner->getSpells().size(), 72) << "the 71 on the grids, and Burst";
    }
    // Six toasts, although four heroes finish every class: none is shown again for a later hero.
    EXPECT_EQ(feedback->toasts, (std::vector{9, 10, 11, 12, 13, 14}));
}

TEST_F(Learning, CostsExactlyThePriceAndRaisesOnlyWhatWasChosen) {
    Game_Hero& d = hero(0);
    d.addTalentAt(FIGHTER, 0, 4); // up to the choice between HP +19 and ATK +3
    d.addStatusEffect(DB_StatusEffects::EXP, -1);
    const Game_Hero before = d;
    Game_Class_Level path(d, FIGHTER, 0);

    // The node costs 25, so this is one too few, and the attempt must leave the count at 5.
    d.setEXP(24);
    path.learn(1);
    EXPECT_EQ(path.learned(), 5);
    d.setEXP(25);
    // Picks the second option, so ATK rises by 3 while the HP of the first option is not added.
    path.learn(1);
    EXPECT_EQ(d.getEXP(), 0);
    EXPECT_EQ(d.getAttack(), before.getAttack() + 3);
    EXPECT_EQ(d.getMAXHP(), before.getMAXHP());
}

TEST_F(Learning, DoesNotHealTheDead) {
    Game_Hero& lina = hero(1);
    const int maxHP = lina.getMAXHP();
    lina.dmgHP(9999);
    lina.setEXP(25);
    Game_Class_Level(lina, THIEF, 0).learn();
    EXPECT_EQ(lina.getMAXHP(), maxHP + 20);
    // The node raises the maximum by 20, but none of that may reach a hero who is at 0.
    EXPECT_EQ(lina.getHP(), 0);
}

} // namespace
