#pragma once

#include "core/Game_Object.h"
#include "units/ElementIds.h"
#include "units/StatusIds.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// Anything that a unit can do with its turn: a spell, a skill, an ultimate, an enemy's move or the use of an item.
/// The record only describes the action; Game_Unit::runSpellDamage carries it out.
class Game_Spell : public Game_Object {
public:
    enum Occasion : int { ocALWAYS, ocBATTLE, ocMENU, ocNEVER, ocPET };

    /// Whom an action reaches. Enemies and allies are the caster's.
    enum Scope : int {
        scNONE,
        scONEENEMY,
        scALLENEMIES,
        scONEALLY,
        scALLALLIES,
        scONEALLYDEAD,
        scALLALLIESDEAD,
        scUSER,
        /// Drawn again before every hit, as is the next.
        scONERANDOMENEMY,
        scONERANDOMALLY,
        scONERANDOM,
        scONEALL,
        scALLALL,
        /// Opens the list of bombs instead of asking for a target.
        scBOMB,
    };

    /// Which stat feeds the amount. The same values pick the caster's animation: a strike, a cast or none.
    enum DamageType : int { tPHYSICAL, tMAGIC, tNONE, tHIGHEST };

    // A status entry is a duration, DB_StatusEffects::PERMANENT, or one of these.
    static constexpr int STATUS_UNTOUCHED = -2;
    static constexpr int STATUS_REMOVED = 0;

    using Elements = std::array<bool, DB_Element::NUM_ELEMENTS>;

    explicit Game_Spell(std::string name = {}) : Game_Object(std::move(name)) {}

    /// The action's id; 0 for every item.
    int getID() const { return myID; }
    void setID(int id) { myID = id; }
    int getItem() const { return myItem; }
    void setItem(int id) { myItem = id; }

    // Where, on whom and at what cost.

    int getOccasion() const { return typeOccasion; }
    void setOccasion(int occasion) { typeOccasion = occasion; }
    int getScope() const { return typeScope; }
    void setScope(int scope) { typeScope = scope; }
    int getNumTimes() const { return numTimes; }
    void setNumTimes(int hits) { numTimes = hits; }
    int getMPCost() const { return myMPCost; }
    void setMPCost(int cost) { myMPCost = cost; }
    /// The cost in time, in sixths of a full bar.
    int getRank() const { return statRank; }
    void setRank(int sixths) { statRank = sixths; }

    // The amount.

    int getDamageType() const { return myDmgType; }
    /// tPHYSICAL also brings the striking animation and the PHYSICAL element.
    void setDamageType(int type);
    int getBaseDamage() const { return statDmgHP; }
    void setBaseDamage(int amount) { statDmgHP = amount; }
    /// Sets the base amount and makes the action a heal.
    void setBaseHeal(int amount);
    double getDamageMult() const { return statDmgMult; }
    void setDamageMult(double mult) { statDmgMult = mult; }
    /// The amount grows at random by up to this share of itself.
    double getVariance() const { return statVariance; }
    void setVariance(double share) { statVariance = share; }
    /// A heal restores its amount, lands its statuses unresisted and disturbs neither a guard nor a sleeper.
    bool isHeal() const { return bHeal; }
    void setHeal(bool heal) { bHeal = heal; }
    /// The base amount and the MP change are percentages of the target's HP and MP.
    bool isPercentage() const { return bPercentage; }
    void setPercentage(bool percentage) { bPercentage = percentage; }
    const Elements& getElements() const { return statElement; }
    void setElement(const Elements& elements) { statElement = elements; }
    void addElement(int element) { statElement.at(element) = true; }

    // What else happens to the target.

    /// The MP that the target loses; below 0 it gains.
    int getDmgMP() const { return statDmgMP; }
    void setDmgMP(int loss) { statDmgMP = loss; }
    void setAddMP(int gain) { statDmgMP = -gain; }
    int getAddAP() const { return statAP; }
    void setAddAP(int points) { statAP = points; }
    bool isSteal() const { return bSteal; }
    void setSteal(bool steal) { bSteal = steal; }
    bool isDrain() const { return bDrain; }
    void setDrain(bool drain) { bDrain = drain; }

    /// One entry for each status id up to AUTOLIFE; only Guard's goes on to GUARD.
    const std::vector<int>& getStatusEffects() const { return statusEffects; }
    void setStatusEffects(std::vector<int> entries) { statusEffects = std::move(entries); }
    /// 0 past the end.
    int getStatusEffect(int status) const;
    void addStatusEffect(int status, int duration);
    /// Makes the action lift the status from its target.
    void removeStatusEffect(int status) { addStatusEffect(status, STATUS_REMOVED); }
    /// Makes it lift all twelve nerfs.
    void removeNerfs();
    /// Makes it lift the five stat buffs.
    void removeBuffs();

    // The look. Clips go by library name, which is not copied: pass literals.

    int getAnimType() const { return myAnimType; }
    void setAnimType(int type) { myAnimType = type; }
    std::string_view getBattleEffect() const { return myBattleEffect; }
    void setBattleEffect(std::string_view clip) { myBattleEffect = clip; }
    /// The clip beneath the battlers; empty for none.
    std::string_view getBattleEffectUnder() const { return myBattleEffectUnder; }
    void setBattleEffectUnder(std::string_view clip) { myBattleEffectUnder = clip; }
    double getEffectScale() const { return effectScale; }
    void setEffectScale(double scale) { effectScale = scale; }
    /// An area action shows its clips on every target, not once in their middle.
    bool getEffectSpread() const { return effectSpread; }
    void setEffectSpread(bool spread) { effectSpread = spread; }

private:
    int myID = 0;
    std::string_view myBattleEffect = "mcEffectPlaceholder";
    std::string_view myBattleEffectUnder;
    int myDmgType = tMAGIC;
    int myAnimType = tMAGIC;
    int myMPCost = 0;
    int statRank = 3;
    double statDmgMult = 0;
    bool bHeal = false;
    bool bPercentage = false;
    int statDmgHP = 0;
    int statDmgMP = 0;
    int statAP = 0;
    double statVariance = 0.1;
    bool bSteal = false;
    bool bDrain = false;
    int myItem = -1;
    std::vector<int> statusEffects = std::vector<int>(DB_StatusEffects::NUM_BUFFNERF, STATUS_UNTOUCHED);
    Elements statElement{};
    int typeOccasion = ocBATTLE;
    int typeScope = scONEENEMY;
    double effectScale = 1;
    bool effectSpread = false;
    int numTimes = 1;
};
