/*
 * Writes the running game to a slot and brings one back. A save is captured, turned into a record
 * and handed to the store together with a check that reads the entry as a load would. A load
 * restores a slot only if its state is Good.
 */
#include "core/Game_System.h"

#include "core/saves/Save_Slot.h"
#include "core/saves/Saved_Game.h"
#include "runtime/Trace.h"

namespace {

/// A save is complete only when it would load, so what it would write is read back as a load reads it first.
std::optional<std::string> wouldNotLoad(const Store::Entry& entry) {
    const Save_Slot loaded(entry);
    if (loaded.getState() == Save_Slot::State::Good)
        return std::nullopt;
    const std::string why = loaded.getState() == Save_Slot::State::Empty ? "it holds nothing" : loaded.getFault();
    return "the game would not load it again: " + why;
}

} // namespace

bool Game_System::saveData(int slot) {
    trace("SAVING DATA...");
    trace("     [SAVE]saving hero data...");
    const StoreRecord record = Saved_Game::capture().write();
    trace("     [SAVE]accessing file...");
    // wouldNotLoad is passed, not called: it takes an entry of the store and gives back a reason
    // to refuse it, or nullopt.
    const bool saved = Store::get().write(Save_Slot::entryName(slot), record, wouldNotLoad);
    trace(saved ? "     [SAVE]status: flushed" : "     [SAVE]status: failed");
    if (saved)
        trace("     [SAVE]save done");
    return saved;
}

bool Game_System::autoSave() {
    return saveData(Save_Slot::AUTOSAVE);
}

bool Game_System::loadData(int slot) {
    trace("LOADING DATA...");
    trace("     [LOAD]accessing file...");
    const Save_Slot contents(slot);
    // Empty and faulty slots both stop here, before restore() can replace the running game.
    if (contents.getState() != Save_Slot::State::Good) {
        trace("     [LOAD]No Data");
        return false;
    }
    trace("     [LOAD]loading hero data...");
    contents.getGame().restore();
    trace("     [LOAD]loading done...");
    return true;
}
