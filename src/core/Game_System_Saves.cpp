#include "core/Game_System.h"

#include "core/saves/SaveSlot.h"
#include "core/saves/SavedGame.h"
#include "runtime/Trace.h"

bool Game_System::saveData(int slot) {
    trace("SAVING DATA...");
    trace("     [SAVE]saving hero data...");
    const StoreRecord record = SavedGame::capture().write();
    trace("     [SAVE]accessing file...");
    const bool saved = Store::get().write(SaveSlot::entryName(slot), record);
    trace(saved ? "     [SAVE]status: flushed" : "     [SAVE]status: failed");
    if (saved)
        trace("     [SAVE]save done");
    return saved;
}

bool Game_System::autoSave() {
    return saveData(SaveSlot::AUTOSAVE);
}

bool Game_System::loadData(int slot) {
    trace("LOADING DATA...");
    trace("     [LOAD]accessing file...");
    const SaveSlot contents(slot);
    if (contents.getState() != SaveSlot::State::Good) {
        trace("     [LOAD]No Data");
        return false;
    }
    trace("     [LOAD]loading hero data...");
    contents.getGame().restore();
    trace("     [LOAD]loading done...");
    return true;
}
