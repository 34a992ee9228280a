/*
 * Lays out the main menu: a list of entries that open windows, and a row for each hero with
 * buttons for talents, equipment and skills. Both constructors build the same screen, the second
 * adding the dungeon line and a callback for when the menu closes. The entry number links a
 * button, its help text and the window that runMenu opens, while a hero's index in
 * Game_System::Hero links a row to the windows opened from it.
 */
#include "menus/Scene_Menu.h"

#include "core/Game_Hero_Data.h"
#include "core/Game_System.h"
#include "menus/Window_Achievements.h"
#include "menus/Window_Help.h"
#include "menus/Window_Menu_Bestiary.h"
#include "menus/Window_Menu_Equip.h"
#include "menus/Window_Menu_Heal.h"
#include "menus/Window_Menu_Inventory.h"
#include "runtime/display/Picture.h"
#include "ui/Screens.h"
#include "ui/Window_Button_Icon.h"
#include "ui/Window_Char_Medium.h"
#include "ui/Window_Object_Button.h"
#include "ui/Window_Selection.h"
#include "units/DB_Hero.h"

namespace {

struct EntryRow {
    std::string_view label;
    std::string_view icon;
    std::string_view help;
};

// Must stay in the order of the entry numbers from INVENTORY to HELP: createEntries takes label
// and icon by that number, and the hover listener looks up the help text by it.
constexpr EntryRow entries[] = {
    {.label = "INVENTORY", .icon = "iconBag", .help = "Use items or manage the party's inventory."},
    {.label = "BESTIARY", .icon = "iconBestiary", .help = "View defeated monster data."},
    {.label = "ACHIEVEMENTS", .icon = "iconGold", .help = "View game progress."},
    {.label = "HELP", .icon = "iconHelp", .help = "View the game manual."},
};

constexpr Rect DUNGEON_LINE = {0, 16, 576, 24};
constexpr Point ENTRIES = {576, 64};
constexpr double HEADING_Y = 48;
constexpr double HEADING_HEIGHT = 20;

constexpr Point FIRST_ROW = {32, 64};
constexpr double ROW_PITCH = 80;
constexpr double PANEL_DROP = 32;
constexpr double TALENT_X = 352;
constexpr double EQUIP_X = 416;
constexpr double SKILLS_X = 480;

} // namespace

Scene_Menu::Scene_Menu(Window_Base* parentWindow) : Window_Framed("Main Menu", parentWindow) {
    createEntries();
    frame().createGoldText().setText(std::to_string(party().getGold()));
    // The first element spells out std::pair because the list's type is deduced from it; the bare
    // braces after it could not be deduced by themselves.
    for (const auto& [heading, column] : {std::pair{"SP", TALENT_X}, {"EQUIP", EQUIP_X}, {"SKILLS", SKILLS_X}})
        add<Window_Text>(heading, column, HEADING_Y, Game_System::GAME_BUTTON_MIN, HEADING_HEIGHT, Window_Text::CENTER);
    for (int index = 0; index < std::ssize(Game_System::Hero); ++index)
        createRow(index);
    focus(true);
}

// The delegated constructor has built the whole menu by the time `myClosed` is set, so nothing in
// it can count on the callback.
Scene_Menu::Scene_Menu(std::string_view dungeonName, int floor, std::function<void()> closed) : Scene_Menu(nullptr) {
    myClosed = std::move(closed);
    add<Window_Text>(std::string(dungeonName) + " Floor: " + std::to_string(floor), DUNGEON_LINE, Window_Text::RIGHT);
}

void Scene_Menu::createEntries() {
    const auto wMenu = add<Window_Selection>(1, ENTRIES.x, ENTRIES.y);
    for (int entry = INVENTORY; entry <= HELP; ++entry)
        wMenu->createButton(*make<Window_Object_Button>(entries[entry].label, entries[entry].icon), entry);
    wMenu->focus(true);
    listen(*wMenu, Game_Event::SELECTION_CLICKED, [this](const Game_Event& e) { runMenu(e.value()); });
    listen(*wMenu, Game_Event::SELECTION_OVER,
           [this](const Game_Event& e) { helpText().setText(entries[e.value()].help); });
}

// Rows are ROW_PITCH apart: index 2 starts at 64 + 80 * 2 = 224, with its stats panel 32 lower at
// 256. The listeners capture the index rather than `hero`, which is a local reference and would be
// gone by the time of a click.
void Scene_Menu::createRow(int index) {
    const auto& hero = Game_System::Hero[index];
    const double top = FIRST_ROW.y + ROW_PITCH * index;
    add<Picture>("menu-hero-row", FIRST_ROW.x, top);
    add<Picture>(DB_Hero::CHAR_PORTRAIT_BACKGROUND, FIRST_ROW.x, top)
        ->add<Picture>(DB_Hero::getHeroPortrait(hero->getHeroID()));
    arrChar.push_back(add<Window_Char_Medium>(hero, FIRST_ROW.x, top + PANEL_DROP));

    // Guests get this button and the equipment one disabled, but keep the skills. The talents
    // screen is handed refreshChar, through which the panels of all rows can be brought up to
    // date.
    addRowButton("iconAP", {TALENT_X, top}, !hero->isGuest(),
                 [this, index] { addChild(*Screens::get().talents(this, index, [this] { refreshChar(); })); });
    addRowButton("iconArmory", {EQUIP_X, top}, !hero->isGuest(),
                 [this, index] { add<Window_Menu_Equip>(*this, index); });
    addRowButton("iconSpells", {SKILLS_X, top}, true, [this, index] { add<Window_Menu_Heal>(*this, index); });
}

void Scene_Menu::addRowButton(std::string_view icon, Point place, bool enabled, std::function<void()> open) {
    const auto button = makeButton<Window_Button_Icon>(icon, place.x, place.y);
    // Leaves before listen, so a disabled button neither makes the click sound nor opens anything.
    if (!enabled)
        return button->turnDisabled();
    // `open` is moved into the listener because the parameter ends with this call, long before the
    // click.
    listen(*button, Pointer::Click, [open = std::move(open)] {
        Game_System::playSoundClick();
        open();
    });
}

void Scene_Menu::runMenu(int entry) {
    switch (entry) {
    case INVENTORY: add<Window_Menu_Inventory>(*this); break;
    case BESTIARY: add<Window_Menu_Bestiary>(); break;
    case ACHIEVEMENTS: add<Window_Achievements>(); break;
    case HELP: add<Window_Help>("main"); break;
    default: break;
    }
}

// Goes over every panel that createRow has collected, not just that of the hero whose window was
// open.
void Scene_Menu::refreshChar() {
    for (const auto& panel : arrChar)
        panel->refreshHeroStats();
}

// The callback runs last, once destroyBase is done with the window. `myClosed` is read after that
// call, so destroyBase must leave this object alive. It is empty when the menu was opened by the
// first constructor, and calling an empty std::function would throw.
void Scene_Menu::destroy() {
    destroyBase();
    if (myClosed)
        myClosed();
}
