/*
 * Moves heroes between the active party and the bench, two lists of shared hero objects in
 * Game_System, and passes group gains to both lists together. A guest is built new from the hero
 * table instead of coming off the bench, and goes to neither list on leaving.
 */
#include "core/party/Party_Roster.h"

#include "core/Game_System.h"
#include "units/DB_Hero.h"
#include "units/Game_Hero.h"

#include <algorithm>

namespace {

using Party = Game_System::Party;

Party::iterator find(Party& party, int heroID) {
    return std::ranges::find_if(party, [heroID](const auto& hero) { return hero->getHeroID() == heroID; });
}

void transfer(int heroID, Party& from, Party& to) {
    // The hero is copied across before the erase, which invalidates the iterator. An id that is
    // not in `from` changes nothing.
    if (const auto hero = find(from, heroID); hero != from.end()) {
        to.push_back(*hero);
        from.erase(hero);
    }
}

Party everyone() {
    // This copies the pointers and not the heroes, so gains made through the list reach the real
    // ones.
    Party all = Game_System::Hero;
    all.insert(all.end(), Game_System::Hero_Inactive.begin(), Game_System::Hero_Inactive.end());
    return all;
}

/// The party has room for four. The story never brings in a fifth, but a save edited by hand could set it up to.
bool hasRoom() {
    return std::ssize(Game_System::Hero) < Game_System::MAX_PARTY;
}

} // namespace

void Party_Roster::addParty(int heroID) {
    if (hasRoom())
        transfer(heroID, Game_System::Hero_Inactive, Game_System::Hero);
}

void Party_Roster::removeParty(int heroID) {
    transfer(heroID, Game_System::Hero, Game_System::Hero_Inactive);
}

bool Party_Roster::inParty(int heroID) {
    return find(Game_System::Hero, heroID) != Game_System::Hero.end();
}

bool Party_Roster::inPartyAndAlive(int heroID) {
    const auto hero = find(Game_System::Hero, heroID);
    return hero != Game_System::Hero.end() && !(*hero)->isDead();
}

void Party_Roster::addGuest(int heroID) {
    // The first test keeps a guest from joining twice, since each call would build another hero
    // with the same id.
    if (!inParty(heroID) && hasRoom())
        Game_System::Hero.push_back(std::make_shared<Game_Hero>(DB_Hero::getHero(heroID)));
}

void Party_Roster::removeGuest(int heroID) {
    // The local list takes over the party's pointer and drops it on return.
    Party gone;
    transfer(heroID, Game_System::Hero, gone);
}

void Party_Roster::healParty() {
    for (const auto& hero : everyone())
        hero->healAll();
}

void Party_Roster::addPartyAP(int points) {
    for (const auto& hero : everyone())
        hero->addEXP(points);
}

void Party_Roster::addPartyArmor(int slots) {
    for (const auto& hero : everyone())
        hero->addArmorFlag(slots);
}

void Party_Roster::addPartyClass(int level) {
    for (const auto& hero : everyone())
        hero->addTalentUnlock(level);
}
