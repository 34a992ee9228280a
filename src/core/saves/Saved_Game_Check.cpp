#include "core/saves/Saved_Game.h"

#include "core/DB_Achievements.h"
#include "core/DB_Data.h"
#include "core/DB_Object.h"
#include "core/Game_System.h"
#include "core/Id_List.h"
#include "core/party/Party_Gifts.h"
#include "core/saves/Damaged_Save.h"
#include "core/saves/Save_Keys.h"
#include "core/saves/Save_Limits.h"
#include "enemies/DB_Enemy_Bestiary.h"
#include "minigames/cards/DB_Card.h"
#include "minigames/cards/DB_Card_Opponent.h"
#include "minigames/fishing/DB_Fish.h"
#include "minigames/pet/DB_Pet.h"
#include "talents/DB_Talent.h"
#include "town/DB_Events.h"
#include "units/DB_Hero.h"
#include "units/DB_Spells.h"
#include "units/Game_Equipment.h"
#include "world/DB_Map.h"
#include "world/DB_Treasure.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <utility>

namespace {

constexpr int MAX_LIMIT = 3;
constexpr int LAST_DEFENCE_LEVEL = 7;
constexpr int MOST_INT = std::numeric_limits<int>::max();
constexpr double VOLUME_STEP = 10;
constexpr int SLOWEST_MESSAGES = 1;
constexpr int FASTEST_MESSAGES = 5;

constexpr auto within(int first, int last) {
    return [first, last](int number) { return number >= first && number <= last; };
}

template <class Items, class Test>
void checkEach(const Items& items, Test isSound, std::string_view what) {
    Damaged_Save::unless(std::ranges::all_of(items, isSound), what);
}

template <class Items>
bool isDistinct(const Items& items) {
    std::vector sorted(items.begin(), items.end());
    std::ranges::sort(sorted);
    return std::ranges::adjacent_find(sorted) == sorted.end();
}

/// Each an id of the table, none twice.
template <class Test>
void checkIds(const std::vector<int>& ids, Test exists, std::string_view what) {
    checkEach(ids, exists, what);
    Damaged_Save::unless(isDistinct(ids), what);
}

bool isObject(Game_Inventory pair, int kind) {
    const auto [id, amount] = pair;
    // A piece's level, or a stack's size.
    if (!(DB_Object::isEquipment(id) ? within(0, Save_Limits::topLevel(id))(amount) : amount >= 1))
        return false;
    return DB_Object::getType(id) == kind && DB_Object::exists(id) && id != DB_Pet::PET_UNLOCK;
}

bool isWearable(Game_Inventory slot, int kind) {
    return slot.id == -1 || isObject(slot, kind);
}

bool isQuestOrNone(int id) {
    return id == DB_Events::NO_QUEST || DB_Events::isQuest(id);
}

/// A main quest comes only after the main quest before it, and a side quest only from a job board, which posts none of
/// the story's.
bool isOfLine(int id, std::span<const Game_Quest> line) {
    return id == DB_Events::NO_QUEST || findRow(line, id) != nullptr;
}

/// Whether none of the quests that lie ahead, from this one on along the line of next quests, is done yet: they are
/// each done once, when their turn comes.
bool isAhead(const Game_Hero_Data& data, int quest) {
    for (std::size_t step = 0; quest != DB_Events::NO_QUEST && step <= Save_Limits::quests(); ++step) {
        if (data.isQuestComplete(quest))
            return false;
        quest = DB_Events::getQuest(quest).nextId;
    }
    return true;
}

/// The quests of the line that come before this one, from the first; none when the line does not pass through it. The
/// line passes through none last.
std::optional<std::vector<int>> lineBefore(int quest) {
    std::vector<int> before;
    int step = DB_Data::STARTING_QUEST;
    for (std::size_t steps = 0; step != quest && step != DB_Events::NO_QUEST && steps <= Save_Limits::quests();
         ++steps) {
        before.push_back(step);
        step = DB_Events::getQuest(step).nextId;
    }
    if (step != quest)
        return std::nullopt;
    return before;
}

/// The main quests come one after another from the first, so the one under way comes after all that lie before it on
/// the line. The upgrade of an old version moves its last quest, or none, straight on to the quest after the ending.
bool isOnItsLine(const Game_Hero_Data& data, int quest) {
    std::optional<std::vector<int>> line = lineBefore(quest);
    // A quest that no quest leads to any more is one of an old version's line, which is not known; but once it is done
    // the quest it leads to is under way, so what lies before that one has to be done already.
    for (std::size_t steps = 0; !line && steps <= Save_Limits::quests(); ++steps) {
        quest = DB_Events::getQuest(quest).nextId;
        line = lineBefore(quest);
    }
    if (!line)
        return false;
    const std::vector<int>& before = *line;
    const bool isAfterTheEnding = std::ranges::find(before, DB_Events::MQ6_OP1) != before.end();
    return std::ranges::all_of(before, [&](int done) {
        return data.isQuestComplete(done) || (isAfterTheEnding && done == DB_Events::MQ6_OP1);
    });
}

/// Guards are sums of whole numbers, held exactly; this is room for a sum taken in another order all the same.
constexpr double ROUNDING = 1e-6;

template <class Resists>
void checkResists(const Resists& resists, const Resists& expected, std::string_view what) {
    for (std::size_t i = 0; i < resists.size(); ++i)
        Damaged_Save::unless(std::abs(resists[i] - expected[i]) <= ROUNDING, what);
}

std::vector<Game_Inventory> sorted(std::vector<Game_Inventory> statuses) {
    std::ranges::sort(statuses, {}, [](Game_Inventory status) { return std::pair(status.id, status.level); });
    return statuses;
}

/// Unlocking a class level gives it its first count and appends it to the order, after those that the table unlocks.
void checkTalents(const Game_Hero& hero) {
    checkIds(hero.getTalentSequence(), within(0, DB_Talent::NUM_TALENTS - 1), "a hero's talent order");
    std::vector<int> unlocked;
    for (int tid = 0; tid < std::ssize(hero.getTalent()); ++tid) {
        const auto isProgress = within(DB_Talent::TALENT_LOCKED, DB_Talent::getNumNodes(hero.getHeroID(), tid));
        Damaged_Save::unless(isProgress(hero.getTalent()[tid]), "a hero's talents");
        if (hero.getTalent()[tid] != DB_Talent::TALENT_LOCKED)
            unlocked.push_back(tid);
    }
    std::vector<int> order = hero.getTalentSequence();
    const std::vector<int> first = DB_Hero::getHero(hero.getHeroID()).getTalentSequence();
    const bool isAfterTheTable = order.size() >= first.size() && std::equal(first.begin(), first.end(), order.begin());
    Damaged_Save::unless(isAfterTheTable, "a hero's talent order");
    std::ranges::sort(order);
    Damaged_Save::unless(order == unlocked, "a hero's talent order");
}

void checkStats(const Game_Hero& hero) {
    const int id = hero.getHeroID();
    Save_Limits::Stats stats = Save_Limits::statsOf(hero);
    Save_Limits::Stats lowest = Save_Limits::lowest(id);
    // A hero changes what it wears, and what it is without it stays: so that is what has to lie within the table's.
    // A guest wears what its table gives it for good.
    if (!Save_Keys::isGuest(id)) {
        std::ranges::transform(stats, Save_Limits::wornBy(hero), stats.begin(), std::minus<>());
        lowest = Save_Limits::bare(id);
    }
    for (int stat = 0; stat < Save_Limits::NUM_STATS; ++stat)
        Damaged_Save::unless(within(lowest[stat], Save_Limits::MOST_STAT)(stats[stat]), "a hero's stats");
    Damaged_Save::unless(within(0, std::max(hero.getMAXHP(), 0))(hero.getHP()), "a hero's HP");
    Damaged_Save::unless(within(0, std::max(hero.getMAXMP(), 0))(hero.getMP()), "a hero's MP");
    Damaged_Save::unless(hero.getEXP() >= 0, "a hero's skill points");
}

/// A guest wields what its table gives it, which is of no hero's kind.
bool isOwnKind(Game_Inventory weapon, const Game_Hero& hero) {
    return weapon.id == -1 || Save_Keys::isGuest(hero.getHeroID()) ||
           DB_Object::getWeapon(weapon).getWeaponType() == hero.getWeaponType();
}

void checkHero(const Game_Hero& hero, const Game_Hero_Data& data) {
    Damaged_Save::unless(Save_Limits::isTypeable(hero.getUnitName()), "a hero's name");
    Damaged_Save::unless(isWearable(hero.getEWeapon(), DB_Object::tWEAPON), "a hero's weapon");
    Damaged_Save::unless(isOwnKind(hero.getEWeapon(), hero), "a hero's weapon");
    for (int slot = 1; slot <= Game_Hero::NUM_ARMOR_SLOTS; ++slot)
        Damaged_Save::unless(isWearable(hero.getEArmor(slot), DB_Object::tARMOR), "a hero's armour");
    Damaged_Save::unless(within(1, Game_Hero::NUM_ARMOR_SLOTS)(hero.getArmorFlag()), "a hero's armour slots");
    Damaged_Save::unless(within(0, MAX_LIMIT)(hero.getLimit()), "a hero's ultimate");
    checkStats(hero);
    checkIds(hero.getSpells(), DB_Spells::exists, "a hero's spells");
    // A guest's stats are shared with any other guest, and all else is its table's.
    if (Save_Keys::isGuest(hero.getHeroID()))
        return;
    // The armour slots only ever open, and one is offered once it is open.
    Damaged_Save::unless(hero.getArmorFlag() == Save_Limits::armourSlots(hero, data.getQuestArr()),
                         "a hero's armour slots");
    for (int slot = hero.getArmorFlag() + 1; slot <= Game_Hero::NUM_ARMOR_SLOTS; ++slot)
        Damaged_Save::unless(hero.getEArmor(slot).id == -1, "a hero's armour slots");
    Damaged_Save::unless(Save_Limits::isWornTogether(hero), "a hero's armour");
    Damaged_Save::unless(hero.getLimit() == Save_Limits::limitOf(hero), "a hero's ultimate");
    checkResists(hero.getElementResists(), Save_Limits::elementResists(hero), "a hero's element guards");
    checkResists(hero.getStatusResists(), Save_Limits::statusResists(hero), "a hero's resistances");
    Damaged_Save::unless(sorted(hero.getAutoStatus()) == Save_Limits::autoStatuses(hero), "a hero's opening statuses");
    Damaged_Save::unless(sorted(hero.getCritStatus()) == Save_Limits::critStatuses(hero), "a hero's low-HP statuses");
    checkTalents(hero);
    std::vector<int> spells = hero.getSpells();
    std::ranges::sort(spells);
    Damaged_Save::unless(spells == Save_Limits::spellsOf(hero), "a hero's spells");
    checkEach(hero.getTalentUnlock(), within(0, MOST_INT), "a hero's class tokens");
}

/// The four heroes are with the game from its start, in the party or on the bench, and the dragon, whom no scene
/// benches, leads the party. Guests join the party itself and leave the game when they go.
void checkParty(const std::vector<Game_Hero>& party, const std::vector<Game_Hero>& bench) {
    std::vector<int> ids;
    ids.reserve(party.size() + bench.size());
    for (const Game_Hero& hero : party)
        ids.push_back(hero.getHeroID());
    Damaged_Save::unless(!ids.empty() && ids.front() == DB_Hero::HERO1 && isDistinct(ids), "arrHero");
    for (const Game_Hero& hero : bench) {
        Damaged_Save::unless(!hero.isGuest(), "arrHeroIn");
        ids.push_back(hero.getHeroID());
    }
    Damaged_Save::unless(isDistinct(ids), "arrHeroIn");
    for (const int hero : {DB_Hero::HERO1, DB_Hero::HERO2, DB_Hero::HERO3, DB_Hero::HERO4})
        Damaged_Save::unless(std::ranges::count(ids, hero) == 1, "arrHeroIn");
}

void checkBags(const Game_Hero_Data& data) {
    Damaged_Save::unless(data.getGold() >= 0, "gold");
    // The weapons and the armour share one bag's room.
    Damaged_Save::unless(data.getNumEquip() <= Party_Bags::INV_SLOTS, "invWeapon");
    for (const Save_Keys::BagKey& bag : Save_Keys::bags) {
        const auto belongs = [&bag](Game_Inventory pair) { return isObject(pair, bag.kind); };
        checkEach(data.getInv(bag.kind), belongs, bag.key);
        // Pieces lie one by one; all else is stacked.
        if (bag.kind != DB_Object::tWEAPON && bag.kind != DB_Object::tARMOR) {
            std::vector<int> ids;
            for (const Game_Inventory pair : data.getInv(bag.kind))
                ids.push_back(pair.id);
            Damaged_Save::unless(isDistinct(ids), bag.key);
        }
    }
}

void checkProgress(const Game_Hero_Data& data) {
    const auto isStage = within(DB_Events::CS_INTRO, DB_Events::CS_AFTER);
    // A quest is done once: the job board offers only those not done, and every quest that is done leads on to
    // another.
    checkIds(data.getQuestArr(), isQuestOrNone, "qQuest");
    Damaged_Save::unless(isOfLine(data.getMainQuest(), DB_Events::mainQuests()), "qMainQuest");
    Damaged_Save::unless(isOfLine(data.getSideQuest(), DB_Events::sideQuests()), "qSideQuest");
    Damaged_Save::unless(isAhead(data, data.getMainQuest()), "qMainQuest");
    Damaged_Save::unless(isAhead(data, data.getSideQuest()), "qSideQuest");
    Damaged_Save::unless(isStage(data.getCSMQStatus()), "csMQStatus");
    Damaged_Save::unless(isStage(data.getCSSQStatus()), "csSQStatus");
    Damaged_Save::unless(isOnItsLine(data, data.getMainQuest()), "qMainQuest");
    // The main quest opens the node that it leads to as it begins, and no node closes again: from any other, the story
    // could not go on.
    const int target = DB_Events::getQuest(data.getMainQuest()).nodeToId;
    Damaged_Save::unless(!DB_Map::isNode(target) || data.getMapNodes().at(static_cast<std::size_t>(target)),
                         "mMapNodes");
    // The party travels only to open nodes, and wakes only in a town that its quests have opened.
    Damaged_Save::unless(DB_Map::isNode(data.getCurrMap()), "mCurrMap");
    Damaged_Save::unless(data.getMapNodes().at(static_cast<std::size_t>(data.getCurrMap())), "mCurrMap");
    const std::vector<int>& chests = data.getTreasureData();
    checkEach(chests, DB_Treasure::exists, "treasure");
    checkEach(
        chests,
        [&chests](int id) {
            return std::cmp_less_equal(std::ranges::count(chests, id), Save_Limits::chestContents(id));
        },
        "treasure");
    checkIds(data.getBestiary(), DB_Enemy::isRecordable, "bestiary");
    checkIds(data.getHelp(), within(DB_Events::TUT_PET, DB_Events::TUT_CARD), "help");
    Damaged_Save::unless(data.getBattle() >= 0, "battle");
    Damaged_Save::unless(data.getExItemCollectNum() <= Party_Gifts::MAX_COLLECT, "itemCollect");
}

void checkMinigames(const Game_Hero_Data& data) {
    const auto isCardOrNone = [](int id) { return id == DB_Card::NO_CARD || DB_Card::isCard(id); };
    checkEach(data.getArrPet(), within(0, DB_Pet::LAST_PART), "the pet's parts");
    checkEach(data.getArrRTS(), within(0, LAST_DEFENCE_LEVEL), "the defence level");
    checkEach(data.getArrSki(), within(0, MOST_INT), "the snowboard times");
    checkIds(data.getArrFish(), DB_Fish::isRare, "the fish caught");
    checkEach(data.getDeck(), isCardOrNone, "deck");
    checkEach(data.getCardStatus(), within(0, MOST_INT), "cardStatus");
    checkIds(data.getCardEvents(), DB_Card_Opponent::isOpponent, "cardEvents");
}

bool isVolume(double percent) {
    return percent >= 0 && percent <= 100 && std::fmod(percent, VOLUME_STEP) == 0;
}

void checkOptions(const Saved_Game::Options& options) {
    for (const double volume : {options.volMus, options.volSnd, options.volVce})
        Damaged_Save::unless(isVolume(volume), "a volume");
    Damaged_Save::unless(within(SLOWEST_MESSAGES, FASTEST_MESSAGES)(options.msgSpd), "_opMsgSpd");
    // No screen sets the effects, the window size, the camera or the zoom; every whole number means something to
    // their readers, or nothing, so any is taken.
}

/// A counter stops at its goal, but for the one that goes on counting the battles won.
void checkAchievements(const std::vector<int>& counters) {
    for (int id = 0; id < std::ssize(counters); ++id) {
        const int most = id == DB_Achievements::ACH_FIRSTBATTLE ? MOST_INT : DB_Achievements::getGoal(id);
        Damaged_Save::unless(within(0, most)(counters[id]), "ach");
    }
}

} // namespace

void Saved_Game::check() const {
    Damaged_Save::unless(std::ssize(party) <= Game_System::MAX_PARTY, "arrHero");
    checkParty(party, bench);
    for (const std::vector<Game_Hero>* heroes : {&party, &bench})
        for (const Game_Hero& hero : *heroes)
            checkHero(hero, data);
    checkBags(data);
    checkProgress(data);
    checkMinigames(data);
    checkOptions(options);
    checkAchievements(achievements);
}
