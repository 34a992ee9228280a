#pragma once

#include "core/Game_Inventory.h"
#include "units/DB_Element.h"
#include "units/DB_StatusEffects.h"
#include "units/Game_Enemy_Loot.h"
#include "units/Unit_View.h"

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class Game_Item;
class Game_Spell;

/// What heroes and enemies share: stats, resistances, statuses and a place in the order of turns. The stats are
/// totals that already include equipment, talents and stat items.
class Game_Unit {
public:
    enum AttackType : int {
        ATK_UNARMED,
        ATK_SWORD,
        ATK_DAGGER,
        ATK_GUN,
        ATK_SCYTHE,
        ATK_HAMMER,
        ATK_LANCE,
        ATK_BITE,
        ATK_CLAW,
        ATK_LASH,
        ATK_BOW,
        ATK_ENSWORD,
        ATK_FINAL2,
        ATK_AXE,
    };

    /// The turn counter at which a unit gets to act.
    static constexpr int TURN = 65535;
    /// Where the outcome of a steal pops up.
    static constexpr int STEAL_OB_X = 400;
    static constexpr int STEAL_OB_Y = 384;
    /// The size to which an enemy's battler shrinks on the time gauge.
    static constexpr int ATB_ENEMY_WIDTH = 36;
    static constexpr int ATB_ENEMY_HEIGHT = 48;

    /// Pairs of a status id and a duration.
    using Statuses = std::vector<Game_Inventory>;

    Game_Unit();
    Game_Unit(const Game_Unit&) = default;
    Game_Unit(Game_Unit&&) = default;
    Game_Unit& operator=(const Game_Unit&) = default;
    Game_Unit& operator=(Game_Unit&&) = default;
    virtual ~Game_Unit() = default;

    /// Resolves one hit of `attacker`'s action on this unit. Answers the damage dealt; healing is below 0.
    int runSpellDamage(Game_Unit& attacker, const Game_Spell& spell);

    const std::string& getUnitName() const { return statName; }
    void setUnitName(std::string name) { statName = std::move(name); }
    bool isEnemy() const { return bEnemy; }
    void setEnemy(bool enemy) { bEnemy = enemy; }

    // Skill points: those that a hero has to spend, or that an enemy pays.

    int getEXP() const { return statEXP; }
    void setEXP(int points) { statEXP = points; }
    /// The EXP status doubles a gain, but never a cost.
    void addEXP(int points);

    // HP and MP. The setters do not clamp; the adders do.

    int getHP() const { return statHP; }
    int getMP() const { return statMP; }
    int getMAXHP() const { return statMAXHP; }
    int getMAXMP() const { return statMAXMP; }
    void initHP(int hp) { statHP = statMAXHP = hp; }
    void initMP(int mp) { statMP = statMAXMP = mp; }
    void setHP(int hp) { statHP = hp; }
    void setMP(int mp) { statMP = mp; }
    void setMAXHP(int hp) { statMAXHP = hp; }
    void setMAXMP(int mp) { statMAXMP = mp; }
    /// Reaching 0 kills. Healing does not revive: only removing DEATH does.
    void addHP(int change);
    void dmgHP(int damage) { addHP(-damage); }
    void addMP(int change);
    /// These lower the current value to a smaller maximum, but never raise it.
    void addMAXHP(int change);
    void addMAXMP(int change);
    int getHPPercent() const;
    int getMPPercent() const;
    /// The last change of HP as a share of the maximum, negative for damage. Reading it clears it.
    double getLastDamageTaken();
    bool isDead() const;
    bool isLowOnHP() const;

    // Attack, magic and speed.

    void setStats(int attack, int magic, int speed);
    int getAttack() const { return statAttack; }
    int getMagic() const { return statMagic; }
    int getSpeed() const { return statSpeed; }
    int getTurnSpeed() const { return statSpeed; }
    void setAttack(int attack) { statAttack = attack; }
    void setMagic(int magic) { statMagic = magic; }
    void setSpeed(int speed) { statSpeed = speed; }
    void addAttack(int change) { statAttack += change; }
    void addMagic(int change) { statMagic += change; }
    void addSpeed(int change) { statSpeed += change; }
    /// SP, max HP, max MP, HP, MP, attack, magic, speed.
    std::array<int, 8> getStatData() const;
    void setStatData(const std::array<int, 8>& row);

    // The percentage of each element's damage that the unit takes: 0 is immunity, and below that it heals.

    const DB_Element::Resists& getElementResists() const { return statElementalResist; }
    void setElementResists(const DB_Element::Resists& resists) { statElementalResist = resists; }
    /// Replaces the entry.
    void addElementResist(int element, double percent) { statElementalResist.at(element) = percent; }
    void normalizeElementResists() { statElementalResist.fill(100); }
    void addEquipElementResist(const DB_Element::Resists& guards, bool inc = true);

    // The points that a draw of 1 to 100 must exceed for each nerf to land.

    const DB_StatusEffects::Resists& getStatusResists() const { return statStatusResist; }
    void setStatusResists(const DB_StatusEffects::Resists& resists) { statStatusResist = resists; }
    double getStatusResist(int nerf) const { return statStatusResist.at(nerf - DB_StatusEffects::START_NERF); }
    void setStatusResist(int nerf, double points) { statStatusResist.at(nerf - DB_StatusEffects::START_NERF) = points; }
    void addStatusResist(int nerf, double points) { setStatusResist(nerf, getStatusResist(nerf) + points); }
    void addEquipStatusResist(const DB_StatusEffects::Resists& guards, bool inc = true);
    /// Adds what makes a boss hard to disable.
    void setBossResist();

    // The statuses held, in the order in which they came.

    const Statuses& getStatusEffects() const { return statusEffects; }
    void setStatusEffects(Statuses statuses);
    /// What is left of a status: 0 when it is not held, below 0 when it is permanent.
    int getStatusEffect(int status) const;
    bool hasStatus(int status) const { return getStatusEffect(status) != 0; }
    /// Held and counting down. A few rules ignore a status that is held for good.
    bool hasTimedStatus(int status) const { return getStatusEffect(status) > 0; }
    /// The held pair, or null. It lasts until the statuses next change.
    Game_Inventory* grabStatusEffect(int status);
    /// Replaces what is left of the status if it is already held, and cancels its opposite.
    void addStatusEffect(int status, int duration);
    bool removeStatusEffect(int status);
    void decreaseStatusEffect(int status);
    /// Drops the statuses that have run out.
    void cleanStatusEffect();
    /// Drops every status, DEATH too.
    void resetStatusEffects();
    /// Works out again whether a status stops the turn counter, and redraws the icons.
    void checkStop();

    /// What poison and regeneration ticks scale from: the magic of whoever cast either last.
    void setSlipDamage(int base) { slipDamage = base; }
    void runStatusTickCounter();
    void runStatusTurnCounter();
    void runPoison();
    void runRegen();

    // The statuses that equipment casts at the start of a battle (auto) and at low HP (crit).

    const Statuses& getAutoStatus() const { return statAutoStatus; }
    const Statuses& getCritStatus() const { return statCritStatus; }
    void setAutoStatus(Statuses statuses) { statAutoStatus = std::move(statuses); }
    void setCritStatus(Statuses statuses) { statCritStatus = std::move(statuses); }
    void addAutoStatus(const Statuses& statuses, bool inc = true);
    void addCritStatus(const Statuses& statuses, bool inc = true);
    /// Casts the low-HP statuses afresh if the unit is alive and low.
    void checkHPCrit();

    // Active time.

    int getTurnCounter() const { return statTurn; }
    void setTurnCounter(int counter) { statTurn = counter; }
    /// One frame's growth, given the mean speed of the party (`normal`) and of everyone in the battle (`average`).
    void incTurnCounter(int normal, int average);

    // What can be stolen, rarest first.

    const std::vector<Game_Enemy_Loot>& getSteal() const { return mySteal; }
    void addSteal(int objectID, int count, double percent);
    void sortSteal();
    /// Moves an entry into the party's bags.
    void steal(std::size_t index);

    // The look. Clips go by library name, which is not copied: pass literals.

    int getAttackType() const { return myAtkType; }
    void setAttackType(int kind) { myAtkType = kind; }
    std::string_view getAttackEffect() const;
    /// Whether the unit runs up to its target to attack.
    bool isMelee() const;
    std::string_view getBattlerGraphic() const { return myBattlerGraphic; }
    void setBattlerGraphic(std::string_view clip) { myBattlerGraphic = clip; }
    /// The marker on the time gauge. An enemy's is its battler, to be drawn at ATB_ENEMY_WIDTH by ATB_ENEMY_HEIGHT.
    std::string_view getATBGraphic() const { return bEnemy ? myBattlerGraphic : myATBGraphic; }
    void setATBGraphic(std::string_view clip) { myATBGraphic = clip; }

    // The body on the battle screen. It is held weakly, and without one the show functions do nothing.

    std::shared_ptr<Unit_View> getBattler() const { return myBattler.lock(); }
    void setBattler(std::weak_ptr<Unit_View> view) { myBattler = std::move(view); }
    void showText(const std::string& text, Unit_View::TextKind kind, int y = 0) const;
    void showStatuses() const;
    /// Updates the thin HP bar, if the body has one.
    void showHP() const;

private:
    void countDown(bool (*counts)(int status));
    void showTick(int amount, Unit_View::TextKind kind, std::string_view clip) const;

    std::string statName;
    bool bEnemy = false;
    int statEXP = 0;
    int statMAXHP = 0;
    int statMAXMP = 0;
    int statHP = 0;
    int statMP = 0;
    int statAttack = 0;
    int statMagic = 0;
    int statSpeed = 0;
    int lastDamageTaken = 0;
    Statuses statusEffects;
    int slipDamage = 0;
    DB_StatusEffects::Resists statStatusResist{};
    DB_Element::Resists statElementalResist{};
    Statuses statAutoStatus;
    Statuses statCritStatus;
    std::weak_ptr<Unit_View> myBattler;
    int statTurn = 0;
    bool statusStop = false;
    int myAtkType = ATK_UNARMED;
    std::vector<Game_Enemy_Loot> mySteal;
    std::string_view myBattlerGraphic;
    std::string_view myATBGraphic;
};
