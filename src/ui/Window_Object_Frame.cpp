/*
 * Shows a list of inventory entries as pages of buttons, with help for the row under the pointer.
 * Each rebuild walks the pager's range, asks whether the entry is offered for this type of frame
 * and owner, and gives the row its badge and price. Rows carry their index in the whole list, so
 * clicks, focus and help all look up the same array. The focus is kept apart from its highlight,
 * since a rebuild makes new rows.
 */
#include "ui/Window_Object_Frame.h"

#include "core/DB_Object.h"
#include "runtime/display/Picture.h"
#include "ui/Key.h"
#include "ui/Window_Object_Button.h"
#include "units/DB_Items.h"
#include "units/DB_Spells.h"
#include "units/Game_Hero.h"

namespace {

using enum Window_Object_Frame::Type;

constexpr int COLUMNS = 2;
constexpr int OBJECTS_PER_PAGE = 8;
constexpr Point GRID = {16, 16};
constexpr Point PAGER = {400, 16};
constexpr double PAGER_DOWN_Y = 192;
constexpr double PAGER_COUNTER_Y = 104;

// Ordered from free to strict, so that std::max picks the stricter of two.
enum class Offer { Enabled, Disabled, Hidden };

// An action that does not fit the occasion is left out in battle but only greyed in the menu.
// Other types offer it regardless.
Offer offerByOccasion(const Game_Spell& action, Window_Object_Frame::Type type) {
    const int occasion = action.getOccasion();
    if (type == tBATTLE && occasion != Game_Spell::ocALWAYS && occasion != Game_Spell::ocBATTLE)
        return Offer::Hidden;
    if (type == tMENU && occasion != Game_Spell::ocALWAYS && occasion != Game_Spell::ocMENU)
        return Offer::Disabled;
    return Offer::Enabled;
}

Game_Spell spellOf(int id) {
    // An id without a spell gets a default one instead of failing.
    return DB_Spells::getSpell(id).value_or(Game_Spell());
}

Offer offerOf(int id, Window_Object_Frame::Type type, const Game_Hero* owner) {
    switch (DB_Object::getType(id)) {
    case DB_Object::tHEAL: return offerByOccasion(DB_Items::getItem(id), type);
    case DB_Object::tTHROW: {
        const int skill = DB_Items::getBombType(id);
        // A throwable tied to a skill is hidden from an owner who lacks that skill. Without an
        // owner, or with no skill (-1), it is offered.
        return owner && skill != -1 && !owner->haveSpell(skill) ? Offer::Hidden : Offer::Enabled;
    }
    case DB_Object::tSPELL: {
        const Game_Spell spell = spellOf(id);
        // MP equal to the cost is enough: 5 MP pays for a cost of 5, not of 6.
        const bool tooDear = owner && type != tDEFAULT && owner->getMP() < spell.getMPCost();
        // A menu-only spell stays hidden in battle even if it is also too dear, as Hidden outranks
        // Disabled.
        return std::max(offerByOccasion(spell, type), tooDear ? Offer::Disabled : Offer::Enabled);
    }
    default: return Offer::Enabled;
    }
}

void addBadge(Window_Button& row, Game_Inventory entry) {
    switch (DB_Object::getType(entry.id)) {
    case DB_Object::tHEAL:
    case DB_Object::tTHROW:
    case DB_Object::tCOMPONENT:
    case DB_Object::tINGREDIENT:
    case DB_Object::tKEY: return row.setQuantity(entry.level);
    case DB_Object::tWEAPON:
    case DB_Object::tARMOR: return row.setLevel(entry.level);
    case DB_Object::tSPELL: return row.setMP(spellOf(entry.id).getMPCost());
    default: return;
    }
}

} // namespace

Window_Object_Frame::Window_Object_Frame(List list, Window_Text& helpText, Type type, const Game_Hero* owner,
                                         bool enableKeys)
    : myType(type), myOwner(owner), bKeys(enableKeys), myHelpText(&helpText), defaultHelp(helpText.text()) {
    add<Picture>("fMenuObject");
    wPager = add<Window_Pager>(OBJECTS_PER_PAGE, PAGER.x, PAGER.y, PAGER_DOWN_Y, PAGER_COUNTER_Y);
    wObj = add<Window_Selection>(COLUMNS, GRID.x, GRID.y);

    listen(*wPager, Window_Pager::Turned, [this] { turnPage(); });
    // A disabled frame ignores clicks but still shows help for its rows.
    if (type != tDISABLED)
        listen(*wObj, Game_Event::SELECTION_CLICKED, [this](const Game_Event& e) { runObject(e.value()); });
    listen(*wObj, Game_Event::SELECTION_OVER, [this](const Game_Event& e) { runObjectOver(e.value()); });
    listen(*wObj, Game_Event::SELECTION_OUT, [this] { myHelpText->setText(defaultHelp); });
    // Comes last, as it fills the pager and the grid made above.
    refreshArray(std::move(list));
}

void Window_Object_Frame::refreshArray(List list) {
    myArray = std::move(list);
    wPager->setCount(static_cast<int>(myArray.size()));
    buildPage();
    // The focus is a place, not an object: if entry 2 is removed, the focus on 2 passes to the
    // entry that moved up.
    wObj->selectValue(objectFocus);
    focusLit = true;
}

void Window_Object_Frame::resetObjectPage() {
    wPager->showEntry(0);
    objectFocus = NO_FOCUS;
}

// Rebuilds the page with no row lit. The focus itself is kept, so getObject() still answers, and
// page turns stay unlit until a selection or a new list.
void Window_Object_Frame::setupButtons() {
    buildPage();
    focusLit = false;
}

void Window_Object_Frame::turnPage() {
    buildPage();
    if (focusLit)
        wObj->selectValue(objectFocus);
}

void Window_Object_Frame::buildPage() {
    wObj->resetAllButtons();
    // Hidden entries still take up their place in the range, so a page may show fewer than eight
    // rows.
    for (int index = wPager->first(); index < wPager->end(); ++index)
        createObjectButton(index);
    if (bKeys)
        wObj->enableKey();
    wObj->focus(true);
}

void Window_Object_Frame::createObjectButton(int index) {
    const Game_Inventory entry = myArray[index];
    Offer offer = offerOf(entry.id, myType, myOwner);
    if (offer == Offer::Hidden)
        return;

    const Game_Object object = DB_Object::getObject(entry.id, entry.level);
    const auto row = make<Window_Object_Button>(object);
    // The badge has to precede the price: it replaces the second line, while setPrice() appends to
    // it.
    addBadge(*row, entry);
    if (myType == tBUY)
        row->setPrice(object.getPrice());
    else if (myType == tSELL && object.getSellPrice() == Game_Object::UNSELLABLE)
        offer = Offer::Disabled;
    else if (myType == tSELL)
        row->setPrice(object.getSellPrice());
    else if (myType == tDISABLED)
        row->turnDisabled();
    // The row reports its place in the list, but its key counts from the page's first entry: with
    // first() at 8, entry 10 gets k1 + 2, which is k3.
    wObj->createButton(*row, index, Key::k1 + index - wPager->first(), offer == Offer::Enabled);
}

std::optional<Game_Inventory> Window_Object_Frame::getObject() const {
    // The focus can outlive its entry when a shorter list comes in.
    if (objectFocus < 0 || objectFocus >= std::ssize(myArray))
        return std::nullopt;
    return myArray[objectFocus];
}

void Window_Object_Frame::selectMove(int index) {
    objectFocus = index;
    wObj->selectValue(index);
    focusLit = true;
}

void Window_Object_Frame::runObject(int index) {
    // Compared before selectMove() overwrites the focus. The event goes out after it, so a
    // listener that calls getObject() gets the new entry.
    const bool isNew = index != objectFocus;
    // The focused row says nothing new, but it is lit again if a rebuild has put it out.
    selectMove(index);
    if (isNew)
        dispatch(Game_Event(Game_Event::SELECTION_CLICKED, index));
}

void Window_Object_Frame::runObjectOver(int index) {
    myHelpText->setText(DB_Object::getObject(myArray[index].id, myArray[index].level).getDescription());
}
