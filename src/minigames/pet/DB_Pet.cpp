/*
 * Decodes pet part ids into slots and numbers, makes names, pictures and item records from them,
 * and derives the pet's level and damage from the parts that the party owns. The ids lie in blocks
 * of equal size, one for each slot, so a division and a remainder do all the decoding. Nothing is
 * cached here: lists, level and damage are worked out anew from the party's pet inventory on each
 * call.
 */
#include "minigames/pet/DB_Pet.h"

#include "core/Game_Hero_Data.h"
#include "core/Game_System.h"
#include "core/ObjectIds.h"
#include "enemies/DB_Enemy_Common.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string>

namespace DB_Pet {
namespace {

// 1620 - 1600 = 20 ids to a slot, of which the parts fill only the first 11.
constexpr int IDS_PER_SLOT = EYES0 - BODY0;
constexpr int PART_PRICE = 100;
constexpr const char* slotNames[] = {"Body", "Eyes", "Mouth", "Hat", "Accessory"};
constexpr const char* slotPictures[] = {"mcPetBody", "mcPetEyes", "mcPetMouth", "mcPetHat", "mcPetHand"};

/// The pet hits for a multiple of the HP base of a stat rank, and so keeps pace with the enemies.
struct LevelRow {
    int parts;
    int rankKey;
    double mult = 2;
};

// The thresholds have to rise from row to row, because the level is found by counting the rows
// reached. The last two rows share a rank key and differ only in the multiplier.
constexpr LevelRow levels[MAX_PET_LEVEL] = {
    {.parts = 0, .rankKey = 12},  {.parts = 11, .rankKey = 13},
    {.parts = 16, .rankKey = 21}, {.parts = 21, .rankKey = 22},
    {.parts = 26, .rankKey = 31}, {.parts = 31, .rankKey = 32},
    {.parts = 36, .rankKey = 41}, {.parts = 41, .rankKey = 42},
    {.parts = 46, .rankKey = 51}, {.parts = 51, .rankKey = 51, .mult = 2.5},
};

// Id 1643 is 43 past BODY0: 43 / 20 gives slot 2, MOUTH, and the remainder gives part 3. The order
// of Slot must match the order of the id blocks.
int slotOf(int id) {
    return (id - BODY0) / IDS_PER_SLOT;
}

int numberOf(int id) {
    return (id - BODY0) % IDS_PER_SLOT;
}

std::vector<int> foundParts(Slot slot) {
    std::vector<int> numbers;
    for (const Game_Inventory part : party().getInvPet())
        if (slotOf(part.id) == slot)
            numbers.push_back(numberOf(part.id));
    return numbers;
}

} // namespace

std::string slotName(Slot slot) {
    return slotNames[slot];
}

std::string partPicture(Slot slot, int number) {
    return slotPictures[slot] + std::to_string(number);
}

bool exists(int id) {
    // The number check turns away the gaps between blocks: 1615 would be part 15, past the last
    // part, 10. PET_UNLOCK lies in such a gap and has to be let in by name.
    return id == PET_UNLOCK || (DB_Object::getType(id) == DB_Object::tPET && numberOf(id) <= LAST_PART);
}

Game_Object getItem(int id) {
    if (!exists(id))
        return Game_Object();
    Game_Object item(id == PET_UNLOCK
                         ? "Pet Slime"
                         : std::string("Pet ") + slotNames[slotOf(id)] + " " + std::to_string(numberOf(id)));
    item.setDescription("Pet Item");
    item.setPrice(PART_PRICE);
    item.setType(DB_Object::tPET);
    return item;
}

void initPetItems() {
    for (const int id : {BODY0, EYES0, MOUTH0, HAT0, HAND0, BODY1, EYES1, MOUTH1, HAT1, HAND1})
        party().addInventory({id, 1});
}

std::vector<int> body() {
    std::vector<int> numbers = foundParts(BODY);
    std::ranges::sort(numbers);
    return numbers;
}

std::vector<int> eyes() {
    return foundParts(EYES);
}

std::vector<int> mouth() {
    return foundParts(MOUTH);
}

std::vector<int> hat() {
    return foundParts(HAT);
}

std::vector<int> hand() {
    return foundParts(ACCESSORY);
}

std::vector<int> ownedParts(Slot slot) {
    // Indexed by slot, so the functions must stand in the order of Slot. A slot outside the list
    // makes at() throw.
    constexpr std::array lists = {body, eyes, mouth, hat, hand};
    return lists.at(slot)();
}

int getPetLevel() {
    const auto owned = std::ssize(party().getInvPet());
    // With 16 parts the rows for 0, 11 and 16 are reached, which makes level 3. The first row asks
    // for 0 parts, so the level is at least 1 and can be used less one as an index.
    return static_cast<int>(std::ranges::count_if(levels, [&](const LevelRow& row) { return owned >= row.parts; }));
}

int calculatePetDmg() {
    const LevelRow& row = levels[getPetLevel() - 1];
    // The cast drops the fraction, so a base of 45 at 2.5 gives 112.
    return static_cast<int>(DB_Enemy_Common::rank(row.rankKey).value().hp * row.mult);
}

} // namespace DB_Pet
