#include "core/Game_System.h"

#include "core/saves/Save_Slot.h"
#include "core/saves/Saved_Game.h"
#include "runtime/Trace.h"

bool Game_System::saveData(int slot) {
    trace("SAVING DATA...");
    trace("     [SAVE]saving hero data...");
    const StoreRecord record = Saved_Game::capture().write();
    trace("     [SAVE]accessing file...");
    const bool saved = Store::get().write(Save_Slot::entryName(slot), record);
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
    if (contents.getState() != Save_Slot::State::Good) {
        trace("     [LOAD]No Data");
        return false;
    }
    trace("     [LOAD]loading hero data...");
    contents.getGame().restore();
    trace("     [LOAD]loading done...");
    return true;
}
