/*
 * Drives the game frame by frame: post() queues input, step() hands it to the stage between the
 * scheduler's phases and then frees what nothing holds, and draw() lists the result after
 * finishing deferred work.
 */
#include "runtime/Runtime.h"

namespace {

Font fontOf(const Library& library) {
    const FileAsset* font = library.file("fontMain");
    if (!font)
        throw LibraryError("the library holds no font");
    return {library.read(font->file), library.path(font->file)};
}

} // namespace

Runtime::Runtime(const Library& library, Host& host, AudioOutput* audio)
    : myFont(fontOf(library)), myMixer(audio), myStage(make<Stage>()), myLibraryInjection(library),
      myHostInjection(host) {}

Runtime::~Runtime() {
    // Letting go only queues an object for freeing, so the children are freed first and then the
    // stage, all while the scheduler and the injections still exist.
    myStage->removeAllChildren();
    Counted::freeAbandoned();
    myStage.reset();
    Counted::freeAbandoned();
}

void Runtime::post(Input input) {
    if (myForeground)
        myInputs.push_back(std::move(input));
}

void Runtime::step() {
    if (!myForeground)
        return;
    myScheduler.runDeferred();
    myScheduler.beginFrame();
    for (const Input& input : std::exchange(myInputs, {})) {
        myStage->handle(input);
        // A second click in one frame must meet what the first has put up, fully built.
        myScheduler.runDeferred();
    }
    myScheduler.runTimers();
    myScheduler.runTweens();
    myScheduler.runFrameHandlers();
    myMixer.update();
    myStage->updateHover();
    myScheduler.runDeferred();
    Counted::freeAbandoned();
}

void Runtime::draw(DrawList& list) {
    myScheduler.runDeferred();
    list.clear();
    myStage->draw(list, {});
    list.dropCovered(Stage::SCREEN);
}

void Runtime::setForeground(bool foreground) {
    // A button that is held now will be let go over some other window.
    if (!foreground)
        post({Input::Kind::Cancel});
    // Cancel had to be posted before this, as post() drops input in the background. It waits for
    // the first step after the return.
    if (std::exchange(myForeground, foreground) != foreground)
        myStage->dispatch(foreground ? Stage::Activate : Stage::Deactivate);
}
