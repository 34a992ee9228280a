#pragma once

#include "core/ObjectIds.h"
#include "units/HeroIds.h"

#include <string>

/// The names that writing, reading and checking a slot have to work out alike.
namespace Save_Keys {

struct BagKey {
    const char* key;
    int kind;
};

constexpr BagKey bags[] = {
    {"invHeal", DB_Object::tHEAL},
    {"invThrow", DB_Object::tTHROW},
    {"invComponent", DB_Object::tCOMPONENT},
    {"invIngredient", DB_Object::tINGREDIENT},
    {"invKey", DB_Object::tKEY},
    {"invPet", DB_Object::tPET},
    {"invWeapon", DB_Object::tWEAPON},
    {"invArmor", DB_Object::tARMOR},
    {"invCard", DB_Object::tCARD},
};

/// Guests keep only their stats, and all under the same key.
constexpr bool isGuest(int heroID) {
    return heroID < DB_Hero::HERO1 || heroID > DB_Hero::HERO4;
}

/// What the keys of a hero begin with.
inline std::string heroPrefix(int heroID) {
    return isGuest(heroID) ? "GUEST" : "HERO" + std::to_string(heroID + 1);
}

} // namespace Save_Keys
