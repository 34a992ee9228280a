/*
 * Openers and checks for the pet screen: one hands out pet parts, one lays the screen over the
 * current scene, a busy moment runs both in that order, and a table lists the part pictures.
 */
#include "core/Game_Hero_Data.h"
#include "core/Game_System.h"
#include "minigames/pet/DB_Pet.h"
#include "playtest/Rig.h"
#include "ui/Screens.h"

namespace {

/// Unlocks the pet, with every part up to this number.
const Opener parts("pet-parts LAST_NUMBER", [](Rig&, const Arguments& args) {
    party().completeQuest(DB_Events::SQ_SMALLTOWN1);
    // Part IDs run slot by slot at a fixed stride, so the remainder is the number within a slot:
    // with 10, parts 0 to 10 of each slot are given.
    for (int id = DB_Pet::BODY0; id <= DB_Pet::HAND10; ++id)
        if (DB_Pet::exists(id) && (id - DB_Pet::BODY0) % (DB_Pet::EYES0 - DB_Pet::BODY0) <= args.number(0))
            party().addInventory({id, 1});
});

const Opener pet("pet",
                 [](Rig&, const Arguments&) { Game_System::scene().addChild(*Screens::get().pet(nullptr, {})); });

const BusyMoment busy("pet", [](Rig& rig) {
    rig.open("newgame");
    rig.open("pet-parts", {"10"});
    party().addHelp(DB_Events::TUT_PET);
    rig.open("pet");
    rig.click("Hat");
    rig.wait(90);
});

const TableAssets assets("pet", [] {
    std::vector<std::string> names;
    for (const DB_Pet::Slot slot : DB_Pet::SLOTS)
        for (int number = 0; number <= DB_Pet::LAST_PART; ++number)
            names.push_back(DB_Pet::partPicture(slot, number));
    return names;
});

} // namespace
