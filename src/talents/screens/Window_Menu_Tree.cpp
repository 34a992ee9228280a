/*
 * Shows one hero's class-levels on a strip that slides sideways, with a small fixed chart of the
 * same entries and the hero's portrait, name and SP. Choosing another hero runs rebuild(), which
 * goes through setButtons() to make strip and chart anew from the hero's talent sequence. Entries,
 * chart marks and currFocus share one numbering, the position in that sequence, and the unlock
 * column takes the number after the last. A token leads through the class chooser and a prompt to
 * unlock(), which changes the hero and calls setButtons() again.
 */
#include "talents/screens/Window_Menu_Tree.h"

#include "core/Game_System.h"
#include "runtime/display/Picture.h"
#include "talents/DB_Talent.h"
#include "talents/screens/Window_Menu_Tree_Grid.h"
#include "talents/screens/Window_Menu_Tree_Unlock.h"
#include "ui/Window_Button_Icon.h"
#include "ui/Window_Hero_Arrows.h"
#include "ui/Window_Object_Button.h"
#include "ui/Window_Prompt_Modal.h"
#include "units/DB_Hero.h"

namespace {

constexpr Point HERO_PANEL = {576, 64};
constexpr Point PORTRAIT = {584, 72};
constexpr Point NAME = {656, 80};
constexpr Point SP = {656, 105};
constexpr double HERO_TEXT_ROOM = 122;

constexpr Point FOCUSED_ENTRY = {304, 192};
// With one entry in the middle at 304, its neighbours lie at 48 and 560.
constexpr double ENTRY_PITCH = 256;
constexpr Point LEFT_ARROW = {240, 192};
constexpr Point RIGHT_ARROW = {496, 192};
constexpr double SLIDE_SECONDS = 0.5;

/// The chart has a column for each unlock and a row for each class.
constexpr Point CHART = {64, 64};
constexpr Point CHART_CELL = {16, 8};

void showLarge(Window_Text& box, const std::string& text) {
    box.setFormat(Window_Text::DOUBLE);
    box.setText(text);
    box.shrinkToFit(HERO_TEXT_ROOM);
}

} // namespace

Window_Menu_Tree::Window_Menu_Tree(Window_Base* menu, int index, std::function<void()> closing)
    : Window_Framed("Upgrade Abilities", menu), myClosing(std::move(closing)) {
    add<Picture>("talent-overview");
    add<Picture>("fTreeClassSmall", HERO_PANEL.x, HERO_PANEL.y);
    mcPortrait = add<Picture>("", PORTRAIT.x, PORTRAIT.y);
    txtName = add<Window_Text>("", NAME.x, NAME.y);
    txtSP = add<Window_Text>("", SP.x, SP.y);
    layerMini = add<Node>();
    layerStrip = add<Node>();

    listen(*add<Window_Button_Icon>("iconBack", LEFT_ARROW.x, LEFT_ARROW.y), Pointer::Click, [this] { scroll(-1); });
    listen(*add<Window_Button_Icon>("iconNext", RIGHT_ARROW.x, RIGHT_ARROW.y), Pointer::Click, [this] { scroll(+1); });
    wHeroes = add<Window_Hero_Arrows>(index, Window_Hero_Arrows::SKIP_GUESTS);
    listen(*wHeroes, Game_Event::SELECTION_CLICKED, [this] { rebuild(); });
    // Comes last, since it reads the hero through wHeroes and fills the boxes and layers made
    // above.
    rebuild();
}

Game_Hero& Window_Menu_Tree::hero() const {
    return wHeroes->getHero();
}

int Window_Menu_Tree::numEntries() const {
    return static_cast<int>(hero().getTalentSequence().size());
}

void Window_Menu_Tree::rebuild() {
    frame().setTitleTextName(hero().getUnitName());
    mcPortrait->show(DB_Hero::getHeroPortrait(hero().getHeroID()));
    showLarge(*txtName, hero().getUnitName());
    updateStats();
    setButtons();
    focus(true);
}

void Window_Menu_Tree::updateStats() {
    showLarge(*txtSP, "SP: " + std::to_string(hero().getEXP()));
}

void Window_Menu_Tree::setButtons(bool reset) {
    layerStrip->removeAllChildren();
    layerMini->removeAllChildren();
    // scroll() indexes this by position, so it is emptied along with the layer to keep marks and
    // entries in step.
    arrMini.clear();
    createEntries();
    createUnlockColumn();

    // With no entries this gives -1, and stripX() then puts the unlock column, which is at 0 on
    // the strip, at 560: one step right of the middle.
    if (reset)
        currFocus = numEntries() - 1;
    // A slide still running would go on writing x and undo the position set next.
    mySlide.stop();
    layerStrip->x = stripX();
}

void Window_Menu_Tree::createEntries() {
    const auto wButtons = layerStrip->add<Window_Selection>();
    for (int position = 0; position < numEntries(); ++position) {
        const int tid = hero().getTalentSequence()[position];
        const auto [tClass, level] = DB_Talent::convertTID(tid);
        const auto entry =
            make<Window_Object_Button>(DB_Talent::getTitle(tClass, level), DB_Talent::getTalentIcon(tClass),
                                       ENTRY_PITCH * position, FOCUSED_ENTRY.y);
        // Reads like 4/12. The text is fixed once made, so the grid window calls setButtons(false)
        // on closing to bring it up to date.
        entry->setDescription(std::to_string(hero().getTalentAt(tClass, level)) + "/" +
                              std::to_string(DB_Talent::getNumNodes(hero().getHeroID(), tid)));
        wButtons->createCustom(*entry, position);
        // The chart stays put while the strip slides: position 3 with class 2 is marked at 64 +
        // 48, 64 + 16.
        arrMini.push_back(
            layerMini->add<Clip>("sprTreeMini", CHART.x + CHART_CELL.x * position, CHART.y + CHART_CELL.y * tClass));
    }
    wButtons->focus(true);
    listen(*wButtons, Game_Event::SELECTION_CLICKED, [this](const Game_Event& e) { runGrid(e.value()); });
}

void Window_Menu_Tree::createUnlockColumn() {
    const auto wUnlock = layerStrip->add<Window_Selection>();
    // A level gets one button however many tokens it has, and the level is the value that
    // runUnlock() receives.
    for (int level = 0; level < DB_Talent::MAX_LEVEL; ++level)
        if (hero().getTalentUnlock()[level] > 0)
            wUnlock->addLarge("LEARN LEVEL " + std::string(DB_Talent::getTalentLevel(level)), level).turnBlink();
    if (wUnlock->numButtons() == 0)
        wUnlock->createButton(*make<Window_Object_Button>("[LOCKED]", "icontlock"), -1, Window_Selection::NO_KEY,
                              false);

    // Centred by the number of buttons: two of them start one button height above the middle of
    // the screen.
    wUnlock->moveTo(ENTRY_PITCH * numEntries(),
                    Game_System::GAME_PIXEL_HEIGHT_HALF - Window_Button::HEIGHT / 2.0 * wUnlock->numButtons());
    wUnlock->focus(true);
    listen(*wUnlock, Game_Event::SELECTION_CLICKED, [this](const Game_Event& e) { runUnlock(e.value()); });
}

void Window_Menu_Tree::scroll(int step) {
    // numEntries() itself is allowed, being the unlock column. From -1 only a step forward gets
    // through.
    if (currFocus + step < 0 || currFocus + step > numEntries())
        return;
    currFocus += step;
    mySlide.stop();
    // Starts from where the strip is now, so a press in mid-slide turns it without a jump.
    mySlide = tween(*layerStrip, &Node::x, layerStrip->x, stripX(), SLIDE_SECONDS, Ease::StrongOut);
    for (int position = 0; position < numEntries(); ++position)
        arrMini[position]->gotoAndStop(position == currFocus ? "on" : "off");
}

double Window_Menu_Tree::stripX() const {
    // Entry 2 lies at 512 on the strip, so the strip goes to 304 - 512 = -208.
    return FOCUSED_ENTRY.x - ENTRY_PITCH * currFocus;
}

void Window_Menu_Tree::runGrid(int position) {
    const auto [tClass, level] = DB_Talent::convertTID(hero().getTalentSequence()[position]);
    add<Window_Menu_Tree_Grid>(*this, hero(), tClass, level);
}

void Window_Menu_Tree::runUnlock(int level) {
    wmUnlockLevel = add<Window_Menu_Tree_Unlock>(hero(), level);
    listen(*wmUnlockLevel, Game_Event::SELECTION_CLICKED, [this](const Game_Event& e) { runUnlockLevel(e.value()); });
}

void Window_Menu_Tree::runUnlockLevel(int tClass) {
    if (tClass == Window_Menu_Tree_Unlock::BACK)
        return closeChooser();

    // Read now and captured by value, because unlock() closes the chooser before it needs the
    // level.
    const int level = wmUnlockLevel->level();
    add<Window_Prompt_Modal>("Unlock " + DB_Talent::getTitle(tClass, level) + "?",
                             [this, tClass, level] { unlock(tClass, level); });
}

void Window_Menu_Tree::unlock(int tClass, int level) {
    closeChooser();
    // Both changes to the hero come before setButtons(), which reads the sequence and the tokens
    // to build the strip.
    hero().talentUnlock(tClass, level);
    hero().removeTalentUnlock(level);
    setButtons();
}

void Window_Menu_Tree::closeChooser() {
    wmUnlockLevel->close();
    wmUnlockLevel.reset();
}

void Window_Menu_Tree::destroy() {
    // Called unchecked, so the constructor must be given a callable: an empty std::function would
    // throw here.
    myClosing();
    destroyBase();
}
