#pragma once

#include "core/Game_Inventory.h"
#include "core/Game_Object.h"
#include "minigames/pet/PetIds.h"

#include <vector>

/// The party's pet slime: the parts that dress it, and the strength that collecting them gives it.
namespace DB_Pet {

constexpr int MAX_PET_LEVEL = 10;
/// The parts of a slot are numbered from 0.
constexpr int LAST_PART = BODY10 - BODY0;

enum Slot : int { BODY, EYES, MOUTH, HAT, ACCESSORY, NUM_SLOTS };
constexpr Slot SLOTS[] = {BODY, EYES, MOUTH, HAT, ACCESSORY};

std::string slotName(Slot slot);
std::string partPicture(Slot slot, int number);

bool exists(int id);
/// The record of a part, or of the pet itself.
Game_Object getItem(int id);

/// Gives the party the two parts of every slot that the pet comes with.
void initPetItems();

// The numbers of the parts that the party owns: the bodies in order, the others as they were found.
std::vector<int> body();
std::vector<int> eyes();
std::vector<int> mouth();
std::vector<int> hat();
std::vector<int> hand();
std::vector<int> ownedParts(Slot slot);

/// From 1 to MAX_PET_LEVEL, by the number of different parts owned.
int getPetLevel();
/// The damage that the pet deals when it is summoned.
int calculatePetDmg();

/// Takes one of the waiting gifts, gives it to the party, and answers what it was.
Game_Inventory collectGift();

} // namespace DB_Pet
