/*
 * Gives a shop one tab for each kind in its stock, in the fixed order of the shelves.
 */
#include "ui/Window_Object_Frame_Buy.h"

#include "core/ObjectIds.h"

namespace {

constexpr Window_Object_Frame_Tabs::Tab shelves[] = {
    {"HEAL", DB_Object::tHEAL},   {"WEAPON", DB_Object::tWEAPON},  {"ARMOR", DB_Object::tARMOR},
    {"THROW", DB_Object::tTHROW}, {"COMP", DB_Object::tCOMPONENT}, {"ING", DB_Object::tINGREDIENT},
    {"MISC", DB_Object::tKEY},    {"PET", DB_Object::tPET},
};

} // namespace

Window_Object_Frame_Buy::Window_Object_Frame_Buy(Stock stock, Window_Text& helpText, Type type, const Game_Hero* owner,
                                                 bool enableKeys)
    : Window_Object_Frame_Tabs(helpText, type, owner, enableKeys), myStock(std::move(stock)) {
    // Only the key counts: a kind whose list is empty still gets its tab.
    for (const Tab shelf : shelves)
        if (myStock.contains(shelf.value))
            addTab(shelf);
    // Looks tHEAL up with at(), which throws if the stock has no such key.
    showCategory(DB_Object::tHEAL);
}
