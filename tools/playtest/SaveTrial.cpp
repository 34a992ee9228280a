#include "playtest/SaveTrial.h"

#include "core/saves/Damaged_Save.h"
#include "core/saves/Save_Slot.h"
#include "core/saves/Saved_Game.h"
#include "menus/Equip_Slot.h"
#include "playtest/Monkey.h"
#include "runtime/Random.h"
#include "ui/Screens.h"
#include "ui/Window_Stats.h"
#include "world/screens/Scene_Map.h"

#include <cmath>

namespace {

/// How often the party saves through the save window, when it is on the world map.
constexpr long SAVE_EVERY = 400;
constexpr int TRIES = 40;
constexpr int MOST_CHANGES = 3;
constexpr int FIRST_SLOT = 2;
/// Enemies of the first forest.
const Arguments TROOP = {"0", "5", "6"};

class Dice {
public:
    explicit Dice(std::uint64_t seed) : myRandom(seed) {}
    int below(std::size_t count) { return static_cast<int>(myRandom.draw() * static_cast<double>(count)); }

private:
    SeededRandom myRandom;
};

/// Every number of a save, which a damaged one may hold in another place: an id or a level where another belongs.
using Numbers = std::vector<double>;

/// The pieces of equipment that a save holds, in the bags and worn.
using Pairs = std::vector<std::pair<double, double>>;

void collectPairs(const StoreValue& value, Pairs& pairs) {
    const auto* list = std::get_if<StoreList>(&value);
    if (!list || list->size() % 2 != 0)
        return;
    for (std::size_t at = 0; at + 1 < list->size(); at += 2) {
        const auto* id = std::get_if<double>(&(*list)[at]);
        const auto* level = std::get_if<double>(&(*list)[at + 1]);
        if (id && level)
            pairs.emplace_back(*id, *level);
    }
}

void collect(const StoreValue& value, Numbers& numbers) {
    if (const auto* number = std::get_if<double>(&value))
        numbers.push_back(*number);
    else if (const auto* list = std::get_if<StoreList>(&value))
        for (const StoreValue& item : *list)
            collect(item, numbers);
}

/// A number as a damaged file might hold it instead: near it, of another sign, doubled, anything small, or one that
/// stands elsewhere in the save.
double otherNumber(double number, Dice& dice, const Numbers& elsewhere) {
    switch (dice.below(9)) {
    case 7:
    case 8: return elsewhere.empty() ? number : elsewhere[static_cast<std::size_t>(dice.below(elsewhere.size()))];
    case 0: return number + 1;
    case 1: return number - 1;
    case 2: return -number;
    case 3: return number * 2;
    case 4: return 0;
    case 5: return std::floor(number / 2);
    default: return dice.below(1000);
    }
}

void change(StoreValue& value, Dice& dice, const Numbers& elsewhere);

/// A pair of the list, such as a slot of what a hero wears, becomes a piece that stands elsewhere in the save.
bool changePair(StoreList& list, Dice& dice, const Pairs& elsewhere) {
    if (list.size() < 2 || list.size() % 2 != 0 || elsewhere.empty())
        return false;
    const std::size_t at = 2 * static_cast<std::size_t>(dice.below(list.size() / 2));
    const auto [id, level] = elsewhere[static_cast<std::size_t>(dice.below(elsewhere.size()))];
    list[at] = id;
    list[at + 1] = level;
    return true;
}

void changeList(StoreList& list, Dice& dice, const Numbers& elsewhere) {
    if (list.empty()) {
        list.emplace_back(double(dice.below(1000)));
        return;
    }
    const std::size_t at = static_cast<std::size_t>(dice.below(list.size()));
    switch (dice.below(5)) {
    case 0: list.push_back(list[at]); return; // listed once more
    case 1: list.erase(list.begin() + static_cast<std::ptrdiff_t>(at)); return;
    case 2: std::swap(list[at], list[static_cast<std::size_t>(dice.below(list.size()))]); return;
    default: change(list[at], dice, elsewhere);
    }
}

void change(StoreValue& value, Dice& dice, const Numbers& elsewhere) {
    if (auto* number = std::get_if<double>(&value))
        *number = otherNumber(*number, dice, elsewhere);
    else if (auto* flag = std::get_if<bool>(&value))
        *flag = !*flag;
    else if (auto* list = std::get_if<StoreList>(&value))
        changeList(*list, dice, elsewhere);
}

/// As the equipment screen does: every piece of armour taken off, and then the first that fits put on each open slot.
void redress() {
    for (const auto* heroes : {&Game_System::Hero, &Game_System::Hero_Inactive})
        for (const auto& hero : *heroes) {
            if (hero->isGuest())
                continue;
            for (int slot = Window_Stats::sARMOR1; slot <= Window_Stats::sARMOR3; ++slot)
                if (const Equip_Slot place(*hero, slot); place.isOpen() && place.worn().id != -1)
                    place.remove();
            for (int slot = Window_Stats::sARMOR1; slot <= Window_Stats::sARMOR3; ++slot)
                if (const Equip_Slot place(*hero, slot); place.isOpen() && !place.candidates().empty())
                    place.equip(0);
        }
}

} // namespace

/// The rig's store, which counts each save that the game refuses to write: play from a save that loads must never
/// come to one that would not.
class SaveTrial::Watched : public Store {
public:
    explicit Watched(SaveTrial& trial) : myTrial(trial), myStore(Store::get()) {}

    Entry read(const std::string& name) const override { return myStore.read(name); }
    bool write(const std::string& name, const StoreRecord& record, const Check& check) override {
        if (myStore.write(name, record, check))
            return true;
        ++myTrial.myCounts.refused;
        const std::optional<std::string> why = check ? check({State::Good, record}) : std::nullopt;
        myTrial.myFaults.push_back("the game would not save " + name + ": " + why.value_or("the write failed"));
        return false;
    }

private:
    SaveTrial& myTrial;
    Store& myStore;
    Injected<Store> myInjection{*this};
};

bool SaveTrial::loads(const StoreRecord& record) {
    try {
        Saved_Game game = Saved_Game::read(record);
        game.applyPatch();
        game.check();
        return true;
    } catch (const Damaged_Save&) {
        return false;
    }
}

std::optional<StoreRecord> SaveTrial::acceptedCopy(const StoreRecord& sound, std::uint64_t seed) {
    Dice dice(seed);
    Numbers elsewhere;
    Pairs pairs;
    for (const auto& [key, value] : sound) {
        collect(value, elsewhere);
        if (key == "invWeapon" || key == "invArmor" || key.ends_with("Equip"))
            collectPairs(value, pairs);
    }
    for (int tries = 0; tries < TRIES; ++tries) {
        StoreRecord copy = sound;
        for (int changes = 1 + dice.below(MOST_CHANGES); changes > 0; --changes) {
            // Half of the changes fall on the heroes, whose values follow the most from one another.
            std::vector<StoreRecord::iterator> fields;
            for (auto field = copy.begin(); field != copy.end(); ++field)
                if (dice.below(2) == 0 || field->first.starts_with("HERO"))
                    fields.push_back(field);
            if (fields.empty())
                continue;
            const auto field = fields[static_cast<std::size_t>(dice.below(fields.size()))];
            // The date and the version only say when and by what it was written.
            if (field->first == "dt" || field->first == "ver")
                continue;
            auto* list = std::get_if<StoreList>(&field->second);
            // What a hero wears becomes a piece from the bag, most often.
            const bool isWorn = field->first.ends_with("Equip");
            if (!(list && dice.below(isWorn ? 4 : 3) < (isWorn ? 3 : 1) && changePair(*list, dice, pairs)))
                change(field->second, dice, elsewhere);
        }
        if (copy == sound)
            continue;
        ++myCounts.made;
        if (loads(copy)) {
            ++myCounts.accepted;
            return copy;
        }
    }
    return std::nullopt;
}

void SaveTrial::playFrom(const StoreRecord& save) {
    run(save, false);
    run(save, true);
}

void SaveTrial::run(const StoreRecord& save, bool inBattle) {
    ++myCounts.runs;
    // The save is the autosave, which the monkey takes up, and the other slots are empty.
    mySeen.assign(Save_Slot::NUM_SLOTS + 1, {});
    mySeen[Save_Slot::AUTOSAVE] = save;
    for (int slot = Save_Slot::AUTOSAVE; slot <= Save_Slot::NUM_SLOTS; ++slot)
        if (!Store::get().write(Save_Slot::entryName(slot), slot == Save_Slot::AUTOSAVE ? save : StoreRecord{}))
            throw PlaytestFailure("a slot could not be written");
    const Watched watched(*this);
    try {
        myRig.restart();
        Monkey monkey(myRig);
        monkey.enterGame();
        // First every hero changes what it wears, which is what the most values of a save follow from.
        redress();
        saveThroughTheWindow();
        checkSlots();
        if (inBattle)
            myRig.open("battle", TROOP);
        for (long played = 0; played < myFrames; played += SAVE_EVERY) {
            monkey.play(SAVE_EVERY);
            checkSlots();
            saveThroughTheWindow();
            checkSlots();
        }
    } catch (const std::exception& failure) {
        ++myCounts.failures;
        myFaults.push_back(std::string(inBattle ? "from a battle: " : "from the map: ") + failure.what());
    }
}

void SaveTrial::saveThroughTheWindow() {
    const auto* map = myRig.scene<Scene_Map>();
    if (!map || !map->actionBar() || myRig.shows("Save Game"))
        return;
    // As the map's action bar opens it.
    Game_System::scene().addChild(*Screens::get().save({}));
    const int slot = FIRST_SLOT + myNextSlot++ % (Save_Slot::NUM_SLOTS - 1);
    myRig.click("[SAVE FILE " + std::to_string(slot - 1) + "]");
    myRig.click("YES");
    myRig.wait(2);
    if (myRig.shows("SAVE COMPLETE!") && Save_Slot(slot).getState() != Save_Slot::State::Good)
        myFaults.push_back("\"SAVE COMPLETE!\" over " + Save_Slot::entryName(slot) + ", which does not load");
    myRig.click("BACK");
}

void SaveTrial::checkSlots() {
    for (int slot = Save_Slot::AUTOSAVE; slot <= Save_Slot::NUM_SLOTS; ++slot) {
        const Store::Entry entry = Store::get().read(Save_Slot::entryName(slot));
        if (entry.state == Store::State::Empty || entry.record == mySeen[static_cast<std::size_t>(slot)])
            continue;
        mySeen[static_cast<std::size_t>(slot)] = entry.record;
        ++myCounts.written;
        if (Save_Slot(slot).getState() != Save_Slot::State::Good) {
            ++myCounts.damaged;
            myFaults.push_back(Save_Slot::entryName(slot) + " was written and does not load");
        }
    }
}
