#pragma once

#include "units/Game_Spell.h"

#include <string>
#include <utility>

/// Something that the party carries. Using it is an action like any other, and a few items also raise stats for good.
class Game_Item : public Game_Spell {
public:
    /// An item starts out as a quick, exact action on one ally, usable anywhere.
    explicit Game_Item(std::string name = {}) : Game_Spell(std::move(name)) {
        setDamageType(tNONE);
        setVariance(0);
        setRank(2);
        setOccasion(ocALWAYS);
        setScope(scONEALLY);
    }

    // The permanent gains, which Game_Hero::addStatItemData applies.
    int getStatHP() const { return statHP; }
    void setStatHP(int gain) { statHP = gain; }
    int getStatMP() const { return statMP; }
    void setStatMP(int gain) { statMP = gain; }
    int getStatAtk() const { return statAtk; }
    void setStatAtk(int gain) { statAtk = gain; }
    int getStatMag() const { return statMag; }
    void setStatMag(int gain) { statMag = gain; }
    int getStatSpd() const { return statSpd; }
    void setStatSpd(int gain) { statSpd = gain; }

private:
    int statHP = 0;
    int statMP = 0;
    int statAtk = 0;
    int statMag = 0;
    int statSpd = 0;
};
