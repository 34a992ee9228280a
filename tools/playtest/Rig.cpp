/*
 * Runs the game without its own window, one frame at a time, for a script or a player to steer.
 * Inputs are posted to the runtime and wait() steps it, moving the game's calendar along with the
 * frames. What the game shows is read back from its draw list, which serves to find texts, to
 * click on them and to take pictures. A restart replaces the runtime but keeps the frame count,
 * the store and the names of assets found missing.
 */
#include "playtest/Rig.h"

#include "app/App.h"
#include "common/TemporaryFolder.h"
#include "core/DB_Data.h"
#include "runtime/display/Clip.h"
#include "runtime/platform/Desktop.h"
#include "runtime/render/Painter.h"
#include "runtime/text/TextLayout.h"

namespace {

std::string quote(std::string_view text) {
    return '"' + std::string(text) + '"';
}

} // namespace

// The scratch folder is made only when no folder for saves is given, and it has to exist before
// the settings take its path.
Rig::Rig(const Settings& settings)
    : myScratch(settings.saves.empty() ? std::make_unique<TemporaryFolder>() : nullptr),
      mySettings{.seed = settings.seed,
                 .saves = settings.saves.empty() ? myScratch->path() : settings.saves,
                 .library = settings.library.empty() ? Desktop::libraryFolder(App::PROGRAM) : settings.library},
      myLibrary(mySettings.library), myRandom(settings.seed), myStore(mySettings.saves),
      myPainter(std::make_unique<Painter>()) {
    restart();
}

Rig::~Rig() = default;

void Rig::restart() {
    // Gathered first, because emplace() destroys the old runtime together with its list.
    myMissingBefore = missingAssets();
    hasQuit = false;
    myRuntime.emplace(myLibrary, static_cast<Host&>(*this));
    stage().add<App>();
}

void Rig::open(const std::string& target, const Arguments& args) {
    // A target may be opened before any game has begun, so a party is set up if there is none; an
    // existing one is left alone.
    if (Game_System::Hero.empty())
        DB_Data::runInit();
    Opener::named(target)(*this, args);
}

void Rig::wait(int frames) {
    const auto milliseconds = [this] { return myFrames * 1000 / FRAMES_PER_SECOND; };
    for (int i = 0; i < frames; ++i) {
        // Tested before each frame, so a quit in the last frame of a wait throws only at the next
        // wait, and the caller can look at `hasQuit` in between.
        if (hasQuit)
            throw PlaytestFailure("the game has quit");
        // The old total comes off and the new one goes on, so rounding never adds up: at 30 frames
        // a second the steps are 33, 33 and 34 ms. Changes made to the date from outside are kept.
        calendar.date -= milliseconds();
        ++myFrames;
        calendar.date += milliseconds();
        if (aroundFrame)
            aroundFrame([this] { myRuntime->step(); });
        else
            myRuntime->step();
    }
}

void Rig::leave(const std::function<void()>& change) {
    bool changed = false;
    Clip& curtain = *Game_System::scene().add<Clip>("mcTransitionClose");
    curtain.onFrame([&] {
        // The flag lets the change happen once even if the curtain stays on its last frame, and it
        // is also what ends the wait below.
        if (curtain.onLastFrame() && !std::exchange(changed, true))
            change();
    });
    until("the next scene", [&] { return changed; });
}

void Rig::send(Input input) {
    myRuntime->post(std::move(input));
    // Each input gets a frame of its own, so a press and a release sent in turn do not arrive
    // together.
    wait();
}

void Rig::click(Point at) {
    press(at);
    release();
}

const DrawList& Rig::screen() {
    // Draws the present state without stepping the game. The list is shared by all calls, so a
    // reference kept from an earlier one changes with the next.
    myRuntime->draw(myScreen);
    return myScreen;
}

std::vector<Rig::VisibleText> Rig::texts() {
    std::vector<VisibleText> visible;
    const std::vector<DrawCommand>& commands = screen().commands();
    // From the last drawn to the first, so that texts on top come first and findText() prefers
    // them.
    for (auto command = commands.rbegin(); command != commands.rend(); ++command)
        if (command->text)
            visible.push_back({command->text->shown, command->extent(), command->text->overflows});
    return visible;
}

std::optional<Rig::VisibleText> Rig::findText(std::string_view wanted) {
    const std::vector<VisibleText> visible = texts();
    // An exact match wins over a partial one wherever it lies: "NO" is found even if "NOTES" is
    // drawn above it.
    auto found = std::ranges::find(visible, wanted, &VisibleText::text);
    if (found == visible.end())
        found = std::ranges::find_if(visible,
                                     [&](const auto& seen) { return seen.text.find(wanted) != std::string::npos; });
    return found == visible.end() ? std::nullopt : std::optional(*found);
}

void Rig::click(std::string_view wanted) {
    const auto found = findText(wanted);
    if (!found)
        throw PlaytestFailure(quote(wanted) + " is not on the screen");
    click(found->box.centre());
}

void Rig::until(std::string_view wanted) {
    until(quote(wanted), [&] { return shows(wanted); });
}

void Rig::until(std::string_view what, const std::function<bool()>& hasCome, int patience) {
    // The condition is tested before each frame: a patience of 3 means up to four tests and three
    // frames, and 0 a single test.
    for (int waited = 0; !hasCome(); ++waited) {
        if (waited == patience)
            throw PlaytestFailure(std::string(what) + " never appeared");
        wait();
    }
}

void Rig::shot(const std::string& path) {
    constexpr double SCALE = 2;
    if (!myPainter->photograph(screen(), {Stage::SCREEN.width, Stage::SCREEN.height}, SCALE).savePng(path))
        throw PlaytestFailure("cannot write " + path);
}

std::set<std::string> Rig::missingAssets() const {
    std::set<std::string> names = myMissingBefore;
    // There is no runtime yet when the constructor's restart() asks.
    if (myRuntime)
        names.insert(myRuntime->missingAssets().names().begin(), myRuntime->missingAssets().names().end());
    return names;
}
