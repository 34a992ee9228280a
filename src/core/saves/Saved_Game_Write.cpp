/*
 * Turns a Saved_Game into the record that the store takes, as the counterpart of read(). The
 * plain() templates convert flags, numbers, texts, lists and optionals to StoreValue, and write()
 * puts them under their keys. The order in which keys are first assigned matters, so the fields go
 * in step by step: general data, bags, progress and options, then the heroes' own fields, the two
 * id lists and the achievements. A key or a list order changed here has to change in the reader
 * too.
 */
#include "core/saves/Saved_Game.h"

#include "core/saves/Save_Keys.h"

#include <type_traits>

namespace {

/// A flag, a number, a text, or any list of these as the store takes it.
template <class T>
StoreValue plain(const T& value) {
    // Flags must be caught before the next branch, because bool is an arithmetic type too and true
    // would be stored as the number 1.
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_arithmetic_v<T>) {
        // Numbers of every type are stored as double, which holds whole numbers exactly up to
        // 2^53.
        return static_cast<double>(value);
    } else {
        StoreList list;
        // The call recurses, so a list of lists becomes a StoreList of StoreLists. As value is
        // const, a std::vector<bool> hands out its flags as values, not as references into its
        // bits.
        for (const auto& item : value)
            list.push_back(plain(item));
        return list;
    }
}

// An unset optional becomes a default StoreValue; a set one is converted like its content. The
// compiler prefers this overload to the general one because it is the more specialised.
template <class T>
StoreValue plain(const std::optional<T>& value) {
    return value ? plain(*value) : StoreValue();
}

// The position is the only thing that tells these values apart. readStats() takes the name from
// index 0 and the limit from index 10, so an entry may not be moved or inserted on one side alone.
StoreValue statsOf(const Game_Hero& hero) {
    const Game_Hero::SaveStats stats = hero.getSaveStats();
    return StoreList{plain(stats.name),  plain(stats.sp),        plain(stats.maxHP),  plain(stats.hp),
                     plain(stats.maxMP), plain(stats.mp),        plain(stats.attack), plain(stats.magic),
                     plain(stats.speed), plain(stats.armorFlag), plain(stats.limit)};
}

void writeHero(StoreRecord& save, const Game_Hero& hero) {
    const std::string prefix = Save_Keys::heroPrefix(hero.getHeroID());
    // Just the stats are kept for a guest, which is also all that readHero() looks for.
    if (Save_Keys::isGuest(hero.getHeroID())) {
        // All guests share the key; the one written last stands, and in its own place.
        save.erase(prefix + "Stats");
        save[prefix + "Stats"] = statsOf(hero);
        return;
    }
    save[prefix + "Equip"] = plain(hero.getEquipData());
    save[prefix + "Stats"] = statsOf(hero);
    save[prefix + "Skills"] = plain(hero.getSpells());
    save[prefix + "StatusResist"] = plain(hero.getStatusResists());
    save[prefix + "ElementResist"] = plain(hero.getElementResists());
    save[prefix + "AutoStatus"] = plain(hero.getAutoData());
    save[prefix + "CritStatus"] = plain(hero.getCritData());
    save[prefix + "Sequence"] = plain(hero.getTalentSequence());
    save[prefix + "Talent"] = plain(hero.getTalent());
    save[prefix + "Unlock"] = plain(hero.getTalentUnlock());
}

/// Answers their ids.
std::vector<int> writeHeroes(StoreRecord& save, const std::vector<Game_Hero>& heroes) {
    // The ids are gathered in the order of the heroes, which is the order in which readHeroes()
    // builds them again.
    std::vector<int> ids;
    for (const Game_Hero& hero : heroes) {
        writeHero(save, hero);
        ids.push_back(hero.getHeroID());
    }
    return ids;
}

} // namespace

StoreRecord Saved_Game::write() const {
    // In the order that the slot's table gives, the achievements last.
    StoreRecord save = {
        {"ver", plain(version)},
        {"dt", plain(date)},
        {"gold", plain(data.getGold())},
        {"battle", plain(data.getBattle())},
    };
    // The card bag is left out here and follows below as "invCard", next to the deck and the other
    // card fields.
    for (const auto [key, kind] : Save_Keys::bags)
        if (kind != DB_Object::tCARD)
            save[key] = plain(flattenPairs(data.getInv(kind)));
    // The temporary record lives until the loop ends, and its values are moved out of it one at a
    // time behind the fields already in save.
    for (auto& field : StoreRecord{
             {"qQuest", plain(data.getQuestArr())},
             {"qMainQuest", plain(data.getMainQuest())},
             {"qSideQuest", plain(data.getSideQuest())},
             {"mMapNodes", plain(data.getMapNodes())},
             {"mCurrMap", plain(data.getCurrMap())},
             {"treasure", plain(data.getTreasureData())},
             {"csMQStatus", plain(data.getCSMQStatus())},
             {"csSQStatus", plain(data.getCSSQStatus())},
             {"bestiary", plain(data.getBestiary())},
             {"arrMinigames", plain(data.getArrMinigames())},
             {"help", plain(data.getHelp())},
             {"itemCollectDate", plain(data.getExItemCollectDate())},
             {"itemCollect", plain(data.getExItemCollectNum())},
             {"invCard", plain(flattenPairs(data.getInv(DB_Object::tCARD)))},
             {"deck", plain(data.getDeck())},
             {"cardStatus", plain(data.getCardStatus())},
             {"cardEvents", plain(data.getCardEvents())},
             {"_opVolMus", plain(options.volMus)},
             {"_opVolSnd", plain(options.volSnd)},
             {"_opVolVce", plain(options.volVce)},
             {"_opMsgSpd", plain(options.msgSpd)},
             {"_opEffects", plain(options.effects)},
             {"_opResolution", plain(options.resolution)},
             {"_opCamera", plain(options.camera)},
             {"_opZoom", plain(options.zoom)},
         })
        save[field.first] = std::move(field.second);
    // The heroes' fields go in before the two id lists, so the ids are held back until both groups
    // are written. The bench comes second, so its guest stands if both groups have one.
    const std::vector<int> party = writeHeroes(save, this->party);
    const std::vector<int> bench = writeHeroes(save, this->bench);
    save["arrHero"] = plain(party);
    save["arrHeroIn"] = plain(bench);
    save["ach"] = plain(achievements);
    return save;
}
