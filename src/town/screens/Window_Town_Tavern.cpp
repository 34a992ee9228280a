/*
 * Lays out a paged job board, a grid of people to talk to and a jukebox button over the town's
 * tavern picture. The jobs are fetched once, at construction; list entries and icons carry indexes
 * into arrJob and arrNPC, which the click handlers turn back into a quest or a person. Closing a
 * poster redraws the page, so a job just accepted gets its mark. Tavern music, where the town has
 * some, plays until destroy() hands back to the town's own.
 */
#include "town/screens/Window_Town_Tavern.h"

#include "core/Game_Hero_Data.h"
#include "core/Game_System.h"
#include "runtime/display/Picture.h"
#include "town/DB_Events.h"
#include "town/DB_Job.h"
#include "town/DB_NPC.h"
#include "town/DB_Town.h"
#include "town/screens/Scene_Town.h"
#include "town/screens/Town_Figure.h"
#include "town/screens/Window_Town_Quest.h"
#include "ui/Screens.h"
#include "ui/Window_Pager.h"
#include "ui/Window_Selection.h"

namespace {

constexpr double JOB_XOFF = 128;
constexpr double JOB_YOFF = 128;
constexpr int JROW = 5;
constexpr double JOB_WIDTH = 192;
constexpr Rect JOB_ICON = {9, 7, 54, 48};
// Four button heights below the pager's top, level with the fifth and last row of a page.
constexpr double PAGER_DOWN_Y = Window_Button::HEIGHT * (JROW - 1);
constexpr double PAGER_COUNTER_Y = 136;

constexpr double NPC_XOFF = Game_System::GAME_PIXEL_WIDTH_HALF + 64;
constexpr double NPC_YOFF = 128;
constexpr int NCOL = 4;
constexpr double NPC_WIDTH = NCOL * 64;
constexpr Point JUKEBOX = {496, 288};

constexpr double HEADING_Y = 98;
// Running from -80 to 80, the box centres its text on the ribbon's own x.
constexpr Rect HEADING_TEXT = {-80, -18, 160, 32};

bool isCurrent(int quest) {
    return quest == party().getSideQuest();
}

// The icon is a stopped figure, so the list shows still pictures; a quest that wants nobody gets
// no icon.
Ref<Window_Button> jobButton(const Game_Quest& quest) {
    auto button = make<Window_Button>(quest.qtitle, 0, 0, Window_Button::LARGE2);
    if (const std::string_view battler = Window_Town_Quest::wantedFigure(quest); !battler.empty()) {
        const auto icon = make<Town_Figure>(battler, JOB_ICON);
        icon->stop();
        button->addIconMC(*icon);
    }
    if (isCurrent(quest.id))
        button->setDescription("[Current Quest]");
    return button;
}

} // namespace

Window_Town_Tavern::Window_Town_Tavern(Scene_Town& town, int id)
    : Window_Base(&town), sTown(town), arrJob(DB_Job::getAvailableJobs(id)) {
    const Game_Town place = DB_Town::getTown(id);
    // An empty name leaves the town's tune playing, and the flag then keeps destroy() from
    // starting it afresh.
    changedMusic = !place.tavernMusic.empty();
    if (changedMusic)
        Game_System::playMusic(place.tavernMusic);

    const Window_Town_Frame::Look look{
        .title = place.tavernTitle, .backdrop = place.tavernPicture, .hasHelpLine = false};
    add<Window_Town_Frame>(look)->onExit([this] { close(); });
    createJobBoard();
    createTalks(id);
    listen(*makeButton("JUKEBOX", JUKEBOX.x, JUKEBOX.y, Window_Button::LARGE), Pointer::Click,
           [this] { addChild(*Screens::get().jukebox(this)); });
    focus(true);
}

void Window_Town_Tavern::addHeading(std::string_view text, double middleX) {
    const auto ribbon = add<Picture>("tavern-ribbon", middleX, HEADING_Y);
    ribbon->add<Window_Text>(text, HEADING_TEXT, Window_Text::DOUBLECENTER)->centreVertically();
}

void Window_Town_Tavern::createJobBoard() {
    addHeading("WANTED:", JOB_XOFF + JOB_WIDTH / 2);
    wJob = add<Window_Selection>(1, JOB_XOFF, JOB_YOFF);
    // The value is an index into the whole job list, not a row on the page: when the pager's
    // first() is 5, the top row carries 5.
    listen(*wJob, Game_Event::SELECTION_CLICKED, [this](const Game_Event& e) { runJob(arrJob.at(e.value())); });

    wPager = add<Window_Pager>(JROW, JOB_XOFF + JOB_WIDTH, JOB_YOFF, PAGER_DOWN_Y, PAGER_COUNTER_Y);
    // The count must be set before showJobs(), which takes its range from the pager. Five jobs fit
    // on one page and hide the pager; a sixth brings it up.
    wPager->setCount(static_cast<int>(arrJob.size()));
    wPager->visible = std::ssize(arrJob) > JROW;
    listen(*wPager, Window_Pager::Turned, [this] { showJobs(); });
    showJobs();
}

void Window_Town_Tavern::showJobs() {
    wJob->resetAllButtons();
    for (int index = wPager->first(); index < wPager->end(); ++index)
        wJob->createButton(*jobButton(DB_Events::getQuest(arrJob[index])), index);
    wJob->focus(true);
}

// The current job gets a mark instead of buttons, so it cannot be accepted a second time.
void Window_Town_Tavern::runJob(int quest) {
    const auto wQuest = add<Window_Town_Quest>(quest, this);
    if (isCurrent(quest))
        wQuest->addCurrentQuest();
    else
        wQuest->addOptions();
    // The poster sends this however it is closed. Redrawing the page reads the party's side quest
    // again and moves the "[Current Quest]" mark.
    listen(*wQuest, Game_Event::SELECTION_CLICKED, [this] { showJobs(); });
}

void Window_Town_Tavern::createTalks(int id) {
    addHeading("TALK:", NPC_XOFF + NPC_WIDTH / 2);
    // Kept in a member because the click handler looks people up in it long after this method has
    // returned.
    arrNPC = DB_NPC::getNPC(id);
    const auto wNPC = add<Window_Selection>(NCOL, NPC_XOFF, NPC_YOFF);
    // Absent people are skipped but the numbering is not closed up: if the second of three is
    // away, the icons carry 0 and 2 and still match arrNPC.
    for (int index = 0; index < std::ssize(arrNPC); ++index)
        if (arrNPC[index].isPresent())
            wNPC->addIcon(arrNPC[index].icn, index);
    wNPC->focus(true);
    listen(*wNPC, Game_Event::SELECTION_CLICKED,
           [this](const Game_Event& e) { addChild(*Screens::get().talkMenu(arrNPC.at(e.value()).npc)); });
}

void Window_Town_Tavern::destroy() {
    destroyBase();
    if (changedMusic)
        sTown.playTownMusic();
}
