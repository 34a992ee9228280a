/*
 * Copies the game being played out of the globals of Game_System and back into them, and upgrades
 * a game of an old version. Heroes are copied both ways, so play never changes a captured game,
 * nor a restored one. The upgrade touches only the game held here, and so belongs before
 * restore().
 */
#include "core/saves/Saved_Game.h"

#include "core/DB_Data.h"
#include "core/Game_System.h"
#include "runtime/Trace.h"
#include "units/ArmorIds.h"

#include <algorithm>

namespace {

// Inclusive: a game of 1.2 itself is still upgraded.
constexpr double LAST_VERSION_BEFORE_EXPANSION = 1.2;

std::vector<Game_Hero> copiesOf(const Game_System::Party& party) {
    std::vector<Game_Hero> heroes;
    for (const auto& hero : party)
        heroes.push_back(*hero);
    return heroes;
}

// Every hero is a new object, so a pointer kept from the party before does not lead to the hero
// now in play.
Game_System::Party partyOf(const std::vector<Game_Hero>& heroes) {
    Game_System::Party party;
    for (const Game_Hero& hero : heroes)
        party.push_back(std::make_shared<Game_Hero>(hero));
    return party;
}

void mendWornArmor(Game_Hero& hero) {
    // Through the saved form, since equipping would add stats that the hero already has.
    std::vector<Game_Inventory> worn = unflattenPairs(hero.getEquipData());
    // Only the id is replaced; the piece keeps its level and its place in the list.
    for (Game_Inventory& piece : worn)
        if (piece.id == DB_Armors::HPMP3BUG)
            piece.id = DB_Armors::HPMP3;
    hero.setEquipData(flattenPairs(worn));
}

} // namespace

Saved_Game Saved_Game::capture() {
    return {
        .version = Game_System::VERNUM,
        .date = Calendar::now(),
        .data = ::party(),
        .party = copiesOf(Game_System::Hero),
        .bench = copiesOf(Game_System::Hero_Inactive),
        .achievements = Game_System::Achievements,
        .options = {.volMus = Game_System::_opVolMus,
                    .volSnd = Game_System::_opVolSnd,
                    .volVce = Game_System::_opVolVce,
                    .msgSpd = Game_System::opMsgSpd,
                    .effects = Game_System::opEffects,
                    .camera = Game_System::opCamera,
                    .resolution = Game_System::opResolution,
                    .zoom = Game_System::opZoom},
    };
}

void Saved_Game::restore() const {
    Game_System::Hero_Data = std::make_shared<Game_Hero_Data>(data);
    Game_System::Hero = partyOf(party);
    Game_System::Hero_Inactive = partyOf(bench);
    Game_System::Achievements = achievements;
    DB_Data::randomizeSeed();

    // A tune that is playing keeps its volume until the next one starts.
    Game_System::_opVolMus = options.volMus;
    Game_System::_opVolSnd = options.volSnd;
    Game_System::_opVolVce = options.volVce;
    Game_System::opMsgSpd = options.msgSpd;
    Game_System::opEffects = options.effects;
    Game_System::opCamera = options.camera;
    Game_System::opResolution = options.resolution.value_or(Game_System::opResolution);
    Game_System::opZoom = options.zoom.value_or(Game_System::opZoom);
}

void Saved_Game::applyPatch() {
    // A game that names no version is left as it is, like a newer one.
    if (!version || *version > LAST_VERSION_BEFORE_EXPANSION)
        return;
    std::string number = std::to_string(*version);
    // Cuts the trailing zeros but keeps one digit after the point: "1.200000" becomes "1.2", and
    // "1.000000" becomes "1.0".
    number.erase(std::max(number.find_last_not_of('0'), number.find('.') + 1) + 1);
    trace("Applied Expansion Patch to ver: " + number);
    applyExpansionPatch();
}

void Saved_Game::applyExpansionPatch() {
    if (data.getMainQuest() == DB_Events::MQ6_FINAL || data.getMainQuest() == DB_Events::NO_QUEST)
        data.setMainQuest(DB_Events::MQEX_1);

    const auto isSound = [](Game_Inventory piece) { return piece.id != DB_Armors::HPMP3BUG; };
    auto& bag = data.getInvArmor();
    // Moves the pieces to be mended behind the rest, with the order kept within both groups, then
    // gives each its new id. A bag of HPMP3BUG, A, HPMP3BUG, B ends as A, B, HPMP3, HPMP3, with as
    // many pieces as before.
    for (auto piece = std::stable_partition(bag.begin(), bag.end(), isSound); piece != bag.end(); ++piece)
        piece->id = DB_Armors::HPMP3;
    std::ranges::for_each(party, mendWornArmor);
    std::ranges::for_each(bench, mendWornArmor);
}
