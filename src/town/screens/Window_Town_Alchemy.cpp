/*
 * Shows one tab at a time, with its list and its details in a single layer that is thrown away
 * when another tab is opened. Choosing a recipe or a piece fills the details node, whose button
 * leads to Town_Services. After a combination the recipe is shown again, so that its counts and
 * its button match the bag; after a dismantling the details are cleared and the list is reloaded.
 * A full bag leaves the details as they are and puts a refusal on the frame.
 */
#include "town/screens/Window_Town_Alchemy.h"

#include "core/DB_Object.h"
#include "core/Game_Hero_Data.h"
#include "core/Game_System.h"
#include "runtime/display/Picture.h"
#include "town/DB_Alchemy.h"
#include "town/Town_Services.h"
#include "town/screens/Window_Town_Frame.h"
#include "ui/Window_Object_Frame.h"
#include "ui/Window_Prompt_Modal.h"
#include "ui/Window_Selection_Page.h"

namespace {

using Town_Services::Outcome;

struct Tab {
    std::string_view label;
    int category;
};

// The tabs appear in this order, and their number sets the columns of the tab row. Any category
// but C_GEM is treated as a list of recipes, so a new one must have a list in DB_Alchemy.
constexpr Tab tabs[] = {{"BURST", DB_Alchemy::C_BOMB},
                        {"WEAPON", DB_Alchemy::C_WEAPON},
                        {"ARMOR", DB_Alchemy::C_ARMOR},
                        {"ITEMS", DB_Alchemy::C_ITEM},
                        {"DISMANTLE", DB_Alchemy::C_GEM}};
constexpr Point TABS = {64, 32};

constexpr Point RECIPES = {56, 88};
constexpr int RECIPES_PER_PAGE = 5;
constexpr Point RESULT_NAME = {336, 104};
constexpr Rect RESULT_DESCRIPTION = {336, 134, 264, 72};
constexpr Point RESULT_ICON = {612, 112};
constexpr Point REQUIREMENTS = {336, 216};
constexpr Point CAULDRON = {676, 256};
constexpr Point COMBINE_BUTTON = {612, 332};

constexpr Point PIECES = {44, 103};
constexpr Point YIELD = {544, 120};
constexpr Point DISMANTLE_BUTTON = {576, 316};

constexpr double DETAILS_SIZE = 14;

// The level field has two meanings: a pair holding 3 ends in " lvl 3" if it is equipment and in "
// x3" if it is anything else.
std::string nameWithAmount(Game_Inventory pair) {
    return pair.invName() + (DB_Object::isEquipment(pair.id) ? " lvl " : " x") + std::to_string(pair.level);
}

std::string describeRequirements(const Game_Alchemy& recipe) {
    std::string text = "REQUIREMENTS:\n";
    for (const Game_Inventory need : recipe.getRequirements()) {
        // Read once, when the text is built. The count on display goes stale with any change to
        // the bag until showRecipe runs again.
        const int held = party().numInventory(need.id, need.level);
        text += "\n" + nameWithAmount(need) + "   [bag: " + std::to_string(held) + "]";
    }
    return text;
}

// The yield is looked up by id alone, so the level of a piece makes no difference to the parts
// listed.
std::string describeYield(int id) {
    std::string text = "Dismantles into:\n";
    for (const Game_Inventory part : DB_Alchemy::getDismantle(id))
        text += "\n" + nameWithAmount(part);
    return text;
}

Window_Selection_Page::Row recipeRow(int id, int index) {
    const Game_Alchemy recipe = DB_Alchemy::getAlchemy(id);
    // The qualified name is needed, because a plain recipeRow here would mean this very function.
    return Window_Selection_Page::recipeRow(recipe.getResult(), recipe.getRequirements(), index);
}

} // namespace

Window_Town_Alchemy::Window_Town_Alchemy(Window_Base* parentWindow) : Window_Base(parentWindow) {
    wFrame = add<Window_Town_Frame>(
        Window_Town_Frame::Look{.title = "      Alchemy", .backdrop = "sprAlchemy", .emblem = "iconAlchemy"});
    wFrame->onExit([this] { close(); });
    add<Picture>("fMenuCoverWithTabs");

    wCat = add<Window_Selection>(std::ssize(tabs), TABS.x, TABS.y);
    for (const auto [label, category] : tabs)
        wCat->addTab(label, category);
    wCat->focus(true);
    listen(*wCat, Game_Event::SELECTION_CLICKED, [this](const Game_Event& e) { runCat(e.value()); });
    // Opens the first tab directly, without waiting for a click. The frame and the tab row must
    // exist by now, because runCat uses both.
    runCat(DB_Alchemy::C_BOMB);
}

void Window_Town_Alchemy::runCat(int category) {
    wCat->selectValue(category);
    // Empty on the first call, from the constructor. Later, retiring the layer takes the old tab's
    // pictures, list and details with it.
    if (layerTab)
        layerTab->retire();
    layerTab = add<Node>();
    if (category == DB_Alchemy::C_GEM)
        listPieces();
    else
        listRecipes(category);
    // Added last, so that the details lie over the tab's pictures. The list handlers set up just
    // before use this node, but only on a click, when it already belongs to the new layer.
    fDetails = layerTab->add<Node>();
}

void Window_Town_Alchemy::listRecipes(int category) {
    wFrame->say("Combine items to form a new one.");
    layerTab->add<Picture>("alchemy-view");

    // value() throws for a category without a list, which is why runCat sends C_GEM elsewhere.
    const std::vector<int> ids = DB_Alchemy::getList(category).value();
    const auto wSP = layerTab->add<Window_Selection_Page>(ids, RECIPES_PER_PAGE, recipeRow);
    wSP->moveTo(RECIPES);
    // The event carries a place in the list and not a recipe id. The handler keeps its own copy of
    // ids, because the local one is gone by the time of a click.
    listen(*wSP, Game_Event::SELECTION_CLICKED, [this, ids](const Game_Event& e) { showRecipe(ids.at(e.value())); });
}

void Window_Town_Alchemy::showRecipe(int id) {
    const Game_Alchemy recipe = DB_Alchemy::getAlchemy(id);
    const auto [resultID, amount] = recipe.getResult();
    const Game_Object result = DB_Object::getObject(resultID, amount);

    fDetails->removeAllChildren();
    fDetails->add<Window_Text>(result.getName() + " x" + std::to_string(amount), RESULT_NAME.x, RESULT_NAME.y,
                               Window_Text::DOUBLE);
    const auto description = fDetails->add<Window_Text>(result.getDescription(), RESULT_DESCRIPTION);
    description->setSize(DETAILS_SIZE);
    description->setWrap(true);
    fDetails->add<Picture>(result.getObjIcon(), RESULT_ICON.x, RESULT_ICON.y)->setScale(2);
    fDetails->add<Window_Text>(describeRequirements(recipe), REQUIREMENTS.x, REQUIREMENTS.y)->setSize(DETAILS_SIZE);

    const auto bCombine = fDetails->add<Window_Button>("Combine", COMBINE_BUTTON.x, COMBINE_BUTTON.y);
    // The button gets a listener only while the goods suffice. Since combine shows the recipe
    // again, the button goes dead as soon as they run out.
    if (Town_Services::canCombine(recipe))
        listen(*bCombine, Pointer::Click, [this, id] { combine(id); });
    else
        bCombine->turnDisabled();
}

void Window_Town_Alchemy::combine(int id) {
    // Only a full bag is answered here, because the button that leads to this method works only
    // when canCombine has agreed.
    if (Town_Services::combine(DB_Alchemy::getAlchemy(id)) == Outcome::BagFull)
        return wFrame->refuse(Window_Town_Frame::BAG_FULL);
    Game_System::playSoundClick();
    showRecipe(id);
    // Must follow showRecipe, which empties the details and would wipe the puff away with them.
    fDetails->add<Clip>("alchemy-puff", CAULDRON.x, CAULDRON.y);
}

void Window_Town_Alchemy::listPieces() {
    wFrame->say("Dismantle an equipment from your inventory to salvage for parts.");
    layerTab->add<Picture>("alchemy-bench");

    wObjectFrame = layerTab->add<Window_Object_Frame>(party().getInvEquip(), wFrame->getHelpText());
    wObjectFrame->moveTo(PIECES);
    listen(*wObjectFrame, Game_Event::SELECTION_CLICKED, [this] { showPiece(wObjectFrame->getObject().value()); });
}

// The piece is captured by value in the button and again in the prompt, so the one destroyed is
// the one that was on show when the question was asked.
void Window_Town_Alchemy::showPiece(Game_Inventory piece) {
    fDetails->removeAllChildren();
    fDetails->add<Window_Text>(describeYield(piece.id), YIELD.x, YIELD.y)->setSize(DETAILS_SIZE);
    listen(*fDetails->add<Window_Button>("Dismantle", DISMANTLE_BUTTON.x, DISMANTLE_BUTTON.y), Pointer::Click,
           [this, piece] {
               Game_System::playSoundClick();
               add<Window_Prompt_Modal>("This will destroy the\nequipment.\nAre you sure?",
                                        [this, piece] { dismantle(piece); });
           });
}

void Window_Town_Alchemy::dismantle(Game_Inventory piece) {
    if (Town_Services::dismantle(piece) == Outcome::BagFull)
        return wFrame->refuse(Window_Town_Frame::BAG_FULL);
    fDetails->removeAllChildren();
    // The focus is dropped before the list is replaced, so that it does not stay on a piece that
    // no longer exists.
    wObjectFrame->loseObjectFocus();
    wObjectFrame->refreshArray(party().getInvEquip());
}
