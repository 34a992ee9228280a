#include "core/saves/Saved_Game.h"

#include "core/DB_Object.h"
#include "core/Game_System.h"
#include "core/saves/Damaged_Save.h"
#include "core/saves/Save_Keys.h"
#include "enemies/DB_Enemy_Bestiary.h"
#include "minigames/cards/DB_Card.h"
#include "minigames/cards/DB_Card_Opponent.h"
#include "minigames/fishing/DB_Fish.h"
#include "minigames/pet/DB_Pet.h"
#include "talents/DB_Talent.h"
#include "town/DB_Events.h"
#include "units/DB_Spells.h"
#include "world/DB_Map.h"
#include "world/DB_Treasure.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int MAX_LIMIT = 3;
/// Far beyond what any hero reaches, and small enough that the battle's formulas cannot overflow.
constexpr int MAX_STAT = 1'000'000;
constexpr int LAST_DEFENCE_LEVEL = 7;
/// In percent of the damage taken. Gems and armour move a guard by a few hundred at most, and a hit on a guard far
/// beyond this would overflow.
constexpr double MAX_GUARD = 1000;

constexpr auto within(int first, int last) {
    return [first, last](int number) { return number >= first && number <= last; };
}

template <class Items, class Test>
void checkEach(const Items& items, Test isSound, std::string_view what) {
    Damaged_Save::unless(std::ranges::all_of(items, isSound), what);
}

bool isObject(Game_Inventory pair, int kind) {
    const auto [id, level] = pair;
    if (DB_Object::isEquipment(id) && level < 0)
        return false;
    return DB_Object::getType(id) == kind && DB_Object::exists(id) && id != DB_Pet::PET_UNLOCK;
}

bool isWearable(Game_Inventory slot, int kind) {
    return slot.id == -1 || isObject(slot, kind);
}

bool isStatus(Game_Inventory status) {
    return within(0, DB_StatusEffects::NUM_STATUSES - 1)(status.id);
}

bool isQuestOrNone(int id) {
    return id == DB_Events::NO_QUEST || DB_Events::isQuest(id);
}

void checkHero(const Game_Hero& hero) {
    Damaged_Save::unless(isWearable(hero.getEWeapon(), DB_Object::tWEAPON), "a hero's weapon");
    for (int slot = 1; slot <= Game_Hero::NUM_ARMOR_SLOTS; ++slot)
        Damaged_Save::unless(isWearable(hero.getEArmor(slot), DB_Object::tARMOR), "a hero's armour");
    Damaged_Save::unless(within(1, Game_Hero::NUM_ARMOR_SLOTS)(hero.getArmorFlag()), "a hero's armour slots");
    Damaged_Save::unless(within(0, MAX_LIMIT)(hero.getLimit()), "a hero's ultimate");
    const int stats[] = {hero.getHP(),     hero.getMAXHP(), hero.getMP(),   hero.getMAXMP(),
                         hero.getAttack(), hero.getMagic(), hero.getSpeed()};
    checkEach(stats, within(-MAX_STAT, MAX_STAT), "a hero's stats");
    const auto isGuard = [](double percent) { return std::abs(percent) <= MAX_GUARD; };
    checkEach(hero.getElementResists(), isGuard, "a hero's element guards");
    checkEach(hero.getSpells(), DB_Spells::exists, "a hero's spells");
    checkEach(hero.getAutoStatus(), isStatus, "a hero's opening statuses");
    checkEach(hero.getCritStatus(), isStatus, "a hero's low-HP statuses");
    checkEach(hero.getTalentSequence(), within(0, DB_Talent::NUM_TALENTS - 1), "a hero's talent order");
    for (int tid = 0; tid < std::ssize(hero.getTalent()); ++tid) {
        const auto isProgress = within(DB_Talent::TALENT_LOCKED, DB_Talent::getNumNodes(hero.getHeroID(), tid));
        Damaged_Save::unless(isProgress(hero.getTalent()[tid]), "a hero's talents");
    }
}

void checkBags(const Game_Hero_Data& data) {
    for (const Save_Keys::BagKey& bag : Save_Keys::bags) {
        const auto belongs = [&bag](Game_Inventory pair) { return isObject(pair, bag.kind); };
        checkEach(data.getInv(bag.kind), belongs, bag.key);
    }
}

void checkProgress(const Game_Hero_Data& data) {
    const auto isStage = within(DB_Events::CS_INTRO, DB_Events::CS_AFTER);
    checkEach(data.getQuestArr(), isQuestOrNone, "qQuest");
    Damaged_Save::unless(isQuestOrNone(data.getMainQuest()), "qMainQuest");
    Damaged_Save::unless(isQuestOrNone(data.getSideQuest()), "qSideQuest");
    Damaged_Save::unless(isStage(data.getCSMQStatus()), "csMQStatus");
    Damaged_Save::unless(isStage(data.getCSSQStatus()), "csSQStatus");
    Damaged_Save::unless(DB_Map::isNode(data.getCurrMap()), "mCurrMap");
    checkEach(data.getTreasureData(), DB_Treasure::exists, "treasure");
    checkEach(data.getBestiary(), DB_Enemy::isRecordable, "bestiary");
    checkEach(data.getHelp(), within(DB_Events::TUT_PET, DB_Events::TUT_CARD), "help");
}

void checkMinigames(const Game_Hero_Data& data) {
    const auto isCardOrNone = [](int id) { return id == DB_Card::NO_CARD || DB_Card::isCard(id); };
    checkEach(data.getArrPet(), within(0, DB_Pet::LAST_PART), "the pet's parts");
    checkEach(data.getArrRTS(), within(0, LAST_DEFENCE_LEVEL), "the defence level");
    checkEach(data.getArrFish(), DB_Fish::isRare, "the fish caught");
    checkEach(data.getDeck(), isCardOrNone, "deck");
    Damaged_Save::unless(std::ssize(data.getCardStatus()) <= DB_Card::NUM_D, "cardStatus");
    checkEach(data.getCardEvents(), DB_Card_Opponent::isOpponent, "cardEvents");
}

} // namespace

void Saved_Game::check() const {
    Damaged_Save::unless(!party.empty() && std::ssize(party) <= Game_System::MAX_PARTY, "arrHero");
    std::ranges::for_each(party, checkHero);
    std::ranges::for_each(bench, checkHero);
    checkBags(data);
    checkProgress(data);
    checkMinigames(data);
}
