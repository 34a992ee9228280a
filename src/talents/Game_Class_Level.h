#pragma once

#include "talents/Game_Talent.h"

#include <vector>

class Game_Hero;

/// One hero's way through a class-level that is unlocked. The progress itself lives in the hero.
class Game_Class_Level {
public:
    Game_Class_Level(Game_Hero& hero, int talentClass, int level);

    Game_Hero& getHero() const { return dHero; }
    int getClass() const { return tClass; }
    int getLevel() const { return tLevel; }
    const std::vector<Game_Talent>& getNodes() const { return arrTalent; }
    int size() const { return static_cast<int>(arrTalent.size()); }

    /// How many nodes are learned, which is also the index of the only one that can be learned next.
    int learned() const;
    bool isComplete() const { return learned() >= size(); }

    /// What a node offers: itself, or the two sides of a choice.
    std::vector<Game_Talent> optionsAt(int index) const;
    bool canLearn(int option = 0) const;
    /// Pays for the current node and applies it, if the hero can. Answers whether that has won an unlock token.
    bool learn(int option = 0);

    /// Finishing a class's top level earns its crystal. Asking again changes nothing.
    void awardMastery() const;

private:
    void apply(const Game_Talent& node);

    Game_Hero& dHero;
    int tClass;
    int tLevel;
    std::vector<Game_Talent> arrTalent;
};
