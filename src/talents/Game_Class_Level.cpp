/*
 * Leads a hero through the nodes of one class-level: it tells what the current node offers, takes
 * the price from the hero's EXP, applies the effect and may hand out an unlock token. The hero's
 * counter is the only progress there is, so learned() reads it afresh on each call. That makes the
 * order inside learn() matter, since the current node changes as soon as the counter moves.
 */
#include "talents/Game_Class_Level.h"

#include "core/AchievementIds.h"
#include "core/Game_System.h"
#include "talents/DB_Talent.h"
#include "units/DB_Spells.h"
#include "units/Game_Hero.h"

#include <algorithm>

using namespace DB_Talent;

// The prices are fixed here, from the hero's talent sequence at the time of construction.
Game_Class_Level::Game_Class_Level(Game_Hero& hero, int talentClass, int level)
    : dHero(hero), tClass(talentClass), tLevel(level),
      arrTalent(getTalents(hero.getHeroID(), talentClass, level, hero.getTalentSequenceAt(talentClass, level))) {}

// A locked class-level is stored as -1 and counts as nothing learned.
int Game_Class_Level::learned() const {
    return std::max(dHero.getTalentAt(tClass, tLevel), 0);
}

// An index or option past the end throws std::out_of_range. The options are copies, so they stay
// good when the hero changes.
std::vector<Game_Talent> Game_Class_Level::optionsAt(int index) const {
    const Game_Talent& node = arrTalent.at(index);
    return node.type == T_CHOOSE ? node.getChoose() : std::vector{node};
}

bool Game_Class_Level::canLearn(int option) const {
    // The test for completion must come first, because learned() is then one past the last node
    // and optionsAt() would throw.
    return !isComplete() && optionsAt(learned()).at(option).cost <= dHero.getEXP();
}

bool Game_Class_Level::learn(int option) {
    if (!canLearn(option))
        return false;
    // Fetched before addTalentAt(), after which learned() points at the next node.
    const Game_Talent node = optionsAt(learned()).at(option);
    apply(node);
    dHero.setEXP(dHero.getEXP() - node.cost);
    dHero.addTalentAt(tClass, tLevel);

    // Completion is tested after the counter has moved, so the last node is the one that wins the
    // token. With 7 class-levels unlocked the token's level is 7 / 2 = 3, with 12 it is 12 % 5 =
    // 2, and with all 30 there is none.
    const int token = isComplete() ? sequenceUnlock(static_cast<int>(dHero.getTalentSequence().size())) : -1;
    if (token != -1)
        dHero.addTalentUnlock(token);
    return token != -1;
}

void Game_Class_Level::apply(const Game_Talent& node) {
    switch (node.type) {
    case T_SPELL:
        dHero.learnSpell(node.inc);
        // A bomb spell also brings TBOMB.
        if (DB_Spells::isBomb(node.inc))
            dHero.learnSpell(DB_Spells::TBOMB);
        break;
    case T_HP:
        // The stat is raised for a dead hero too, as the call stands before the condition; only
        // the current HP is left alone, so that the raise revives nobody.
        if (const int gain = dHero.gainStats({node.inc, 0, 0, 0, 0})[0]; !dHero.isDead())
            dHero.addHP(gain);
        break;
    case T_MP: dHero.addMP(dHero.gainStats({0, node.inc, 0, 0, 0})[1]); break;
    case T_ATK: dHero.gainStats({0, 0, node.inc, 0, 0}); break;
    case T_MAG: dHero.gainStats({0, 0, 0, node.inc, 0}); break;
    case T_SPD: dHero.gainStats({0, 0, 0, 0, node.inc}); break;
    default: break;
    }
}

void Game_Class_Level::awardMastery() const {
    using namespace DB_Achievements;
    // Indexed by class, so the order must match the Class enum.
    constexpr int crystals[MAX_CLASS] = {ACH_SLAYER, ACH_GUARDIAN, ACH_THIEF, ACH_MAGE, ACH_TRICKSTER, ACH_HEALER};
    if (isComplete() && tLevel == MAX_LEVEL - 1)
        Game_System::addAchievement(crystals[tClass]);
}
