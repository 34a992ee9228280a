/*
 * Turns one slot's stored record into a Saved_Game, which read() fills from a blank object and
 * returns by value. Fields gives the helpers a view of the record by key, and Save_Field converts
 * what they ask for to the wanted type and length. The helpers write into the new object's blank
 * Game_Hero_Data and lean on that state: readMinigames takes lengths from it, and card fields that
 * are missing leave it as it is. Heroes start from their database entry and get the saved values
 * laid over it. Keys and the order within lists must match what write() puts down.
 */
#include "core/saves/Saved_Game.h"

#include "core/AchievementIds.h"
#include "core/Game_System.h"
#include "core/saves/Damaged_Save.h"
#include "core/saves/Save_Field.h"
#include "core/saves/Save_Keys.h"
#include "core/saves/Save_Limits.h"
#include "talents/TalentIds.h"
#include "units/DB_Hero.h"

#include <algorithm>

namespace {

constexpr std::size_t NUM_STATS = 11;
// Two integers for each armour slot and for one slot more: with four armour slots it would be 2 *
// (1 + 4) = 10.
constexpr std::size_t EQUIP_LENGTH = 2 * (1 + Game_Hero::NUM_ARMOR_SLOTS);

/// A slot's fields by key.
struct Fields {
    // Held by reference, so the record must outlive this view and its copies.
    const StoreRecord& record;

    // A key that is not in the record still gives a Save_Field; callers ask it exists() where a
    // field may be missing.
    Save_Field operator[](std::string key) const { return {record, std::move(key)}; }
};

// Keeps a missing field apart from a stored zero: the first gives nullopt, the second an optional
// that holds 0.
std::optional<int> optionalInteger(const Save_Field& field) {
    return field.exists() ? std::optional(field.integer()) : std::nullopt;
}

template <class Resists>
Resists readResists(const Save_Field& field) {
    // The container's own size is the length asked of the field, so the transform cannot write
    // past its end.
    Resists resists{};
    std::ranges::transform(field.items(resists.size()), resists.begin(), &Save_Field::real);
    return resists;
}

Game_Hero::SaveStats readStats(const Save_Field& field) {
    // The indexes below run to 10, so the row must have all NUM_STATS entries. Their order is the
    // one in which statsOf() writes them.
    const std::vector<Save_Field> row = field.items(NUM_STATS);
    return {.name = row[0].text(Save_Limits::MOST_NAME_BYTES),
            .sp = row[1].integer(),
            .maxHP = row[2].integer(),
            .hp = row[3].integer(),
            .maxMP = row[4].integer(),
            .mp = row[5].integer(),
            .attack = row[6].integer(),
            .magic = row[7].integer(),
            .speed = row[8].integer(),
            .armorFlag = row[9].integer(),
            .limit = row[10].integer()};
}

Game_Hero readHero(Fields save, int id) {
    // The id comes from the save and picks a database entry, so it is checked before getHero()
    // uses it.
    Damaged_Save::unless(DB_Hero::exists(id), "a hero's id");
    const std::string prefix = Save_Keys::heroPrefix(id);
    Game_Hero hero = DB_Hero::getHero(id);
    hero.setSaveStats(readStats(save[prefix + "Stats"]));
    // A guest has just the stats in the record; the rest stays as the database entry gives it.
    if (!Save_Keys::isGuest(id)) {
        hero.setEquipData(save[prefix + "Equip"].integers(EQUIP_LENGTH));
        hero.setSpells(save[prefix + "Skills"].integersUpTo(Save_Limits::spells()));
        hero.setStatusResists(readResists<DB_StatusEffects::Resists>(save[prefix + "StatusResist"]));
        hero.setElementResists(readResists<DB_Element::Resists>(save[prefix + "ElementResist"]));
        hero.setAutoData(save[prefix + "AutoStatus"].flatPairsUpTo(Save_Limits::lentStatuses()));
        hero.setCritData(save[prefix + "CritStatus"].flatPairsUpTo(Save_Limits::lentStatuses()));
        hero.setTalentSequence(save[prefix + "Sequence"].integersUpTo(DB_Talent::NUM_TALENTS));
        hero.setTalent(save[prefix + "Talent"].integers(DB_Talent::NUM_TALENTS));
        hero.setTalentUnlock(save[prefix + "Unlock"].integers(DB_Talent::MAX_LEVEL));
    }
    // Status effects are not in the record, so death is derived from the saved HP: a hero with 0
    // HP gets the permanent DEATH effect back, one with 1 HP does not.
    if (hero.getHP() <= 0)
        hero.addStatusEffect(DB_StatusEffects::DEATH, DB_StatusEffects::PERMANENT);
    return hero;
}

std::vector<Game_Hero> readHeroes(Fields save, const std::string& key, std::size_t most) {
    std::vector<Game_Hero> heroes;
    // The heroes keep the order of the ids, and an empty list gives an empty vector.
    for (const int id : save[key].integersUpTo(most))
        heroes.push_back(readHero(save, id));
    return heroes;
}

void readBags(Fields save, Game_Hero_Data& data) {
    data.setGold(save["gold"].integer());
    // The card bag alone may be missing, and then keeps its blank contents. The other bags are
    // read without asking whether they exist.
    for (const auto [key, kind] : Save_Keys::bags)
        if (kind != DB_Object::tCARD || save[key].exists())
            data.getInv(kind) = unflattenPairs(save[key].flatPairsUpTo(Party_Bags::INV_SLOTS));
}

void readProgress(Fields save, Game_Hero_Data& data) {
    // Setting a quest opens its node and resets its stage, so the nodes and the stages come after.
    data.setQuestArr(save["qQuest"].integersUpTo(Save_Limits::quests()));
    data.setMainQuest(save["qMainQuest"].integer());
    data.setSideQuest(save["qSideQuest"].integer());
    data.setCSMQStatus(save["csMQStatus"].integer());
    data.setCSSQStatus(save["csSQStatus"].integer());

    // The flags are gathered first and set in one call, after the quests above have opened nodes
    // of their own, so the saved state has the last word.
    std::vector<bool> open;
    for (const Save_Field& node : save["mMapNodes"].itemsUpTo(DB_Map::NUM_NODES))
        open.push_back(node.flag());
    data.setMapNodes(std::move(open));

    data.setCurrMap(save["mCurrMap"].integer());
    data.setTreasureData(save["treasure"].integersUpTo(Save_Limits::chestEntries()));
    data.setBestiary(save["bestiary"].integersUpTo(Save_Limits::bestiary()));
    // Both ends of the tutorial range count, hence the + 1: ids 3 to 7 would be five entries.
    data.setHelp(save["help"].integersUpTo(DB_Events::TUT_CARD - DB_Events::TUT_PET + 1));
    data.setBattle(save["battle"].integer());
}

void readMinigames(Fields save, Game_Hero_Data& data) {
    // The blank records have the lengths that the saved ones must have.
    const std::vector<Save_Field> records = save["arrMinigames"].items(Game_Hero_Data::NUM_RECORDS);
    // Each length is taken from the blank array just before the saved one replaces it, so data
    // must not have been filled earlier.
    data.setArrPet(records[Game_Hero_Data::MG_PET].integers(data.getArrPet().size()));
    data.setArrSki(records[Game_Hero_Data::MG_SKI].integers(data.getArrSki().size()));
    data.setArrRTS(records[Game_Hero_Data::MG_RTS].integers(data.getArrRTS().size()));
    data.setArrFish(records[Game_Hero_Data::MG_FISH].integersUpTo(Save_Limits::fish()));

    const Save_Field giftDate = save["itemCollectDate"];
    // Without a stored date, the present moment is taken.
    data.setExItemCollectDate(giftDate.isNone() ? Calendar::now() : giftDate.date());
    data.setExItemCollectNum(save["itemCollect"].integer());
}

/// Saves from before the card game have none of these.
void readCards(Fields save, Game_Hero_Data& data) {
    // The deck is taken over only if the card bag was saved with it; otherwise the blank deck
    // stays.
    if (save["invCard"].exists() && save["deck"].exists())
        data.setDeck(save["deck"].integers(DB_Card::NUM_CARDS));
    // Without a card status the events are not looked at either, even if they are there.
    if (!save["cardStatus"].exists())
        return;
    data.setCardStatus(save["cardStatus"].integersUpTo(DB_Card::NUM_D));
    if (save["cardEvents"].exists())
        data.setCardEvents(save["cardEvents"].integersUpTo(Save_Limits::opponents()));
}

// A short list is filled up with zeros if an older version wrote it: 45 counters of 50 get five
// zeros at the end, and the earlier ones keep their places. From any other save the list must have
// the full length already.
std::vector<int> readAchievements(const Save_Field& field, bool isOldVersion) {
    std::vector<int> counters = field.integersUpTo(DB_Achievements::NUM_ACHIEVEMENTS);
    // Later versions added to the list.
    if (isOldVersion && std::ssize(counters) < DB_Achievements::NUM_ACHIEVEMENTS)
        counters.resize(DB_Achievements::NUM_ACHIEVEMENTS);
    Damaged_Save::unless(std::ssize(counters) == DB_Achievements::NUM_ACHIEVEMENTS, "ach");
    return counters;
}

// The resolution and the zoom may be missing and are then left unset; the other settings are read
// without that question.
Saved_Game::Options readOptions(Fields save) {
    return {.volMus = save["_opVolMus"].real(),
            .volSnd = save["_opVolSnd"].real(),
            .volVce = save["_opVolVce"].real(),
            .msgSpd = save["_opMsgSpd"].integer(),
            .effects = save["_opEffects"].integer(),
            .camera = save["_opCamera"].integer(),
            .resolution = optionalInteger(save["_opResolution"]),
            .zoom = optionalInteger(save["_opZoom"])};
}

} // namespace

Saved_Game Saved_Game::read(const StoreRecord& record) {
    const Fields save{record};
    Saved_Game game;
    if (save["ver"].exists())
        game.version = save["ver"].real();
    game.date = save["dt"].date();
    readBags(save, game.data);
    readProgress(save, game.data);
    readMinigames(save, game.data);
    readCards(save, game.data);
    game.options = readOptions(save);
    // The ids are counted before any hero is built.
    game.party = readHeroes(save, "arrHero", Game_System::MAX_PARTY);
    game.bench = readHeroes(save, "arrHeroIn", Save_Limits::heroes());
    // A save without a version does not count as old, so its achievement list must be complete.
    game.achievements = readAchievements(save["ach"], game.version && *game.version < Game_System::VERNUM);
    return game;
}
