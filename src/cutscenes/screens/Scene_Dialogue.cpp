/*
 * Plays a screenplay page by page. Being added to a parent starts it: begin() applies the effects
 * and shows the first page. From then on clicks, keys and the ends of clips all lead to
 * runPageNext(), which completes a line, or clears what the page put up and shows the next one.
 * After the last page, or when a skip is confirmed, destroy() takes the scene off and announces
 * its end. The members for the cover, cinematic, prompt and name entry are null while there is
 * none, and the other methods steer by that.
 */
#include "cutscenes/screens/Scene_Dialogue.h"

#include "core/Game_System.h"
#include "cutscenes/Story_Party.h"
#include "cutscenes/screens/Dialogue_Box.h"
#include "cutscenes/screens/Dialogue_Stage.h"
#include "cutscenes/screens/Story_Library.h"
#include "ui/Key.h"
#include "ui/Window_Button_Icon.h"
#include "ui/Window_Prompt.h"
#include "ui/Window_Rename.h"

#include <utility>

namespace {

using Page = Screenplay::Page;

/// Only its lower half shows, hanging from the top of the screen.
constexpr Point SKIP_BUTTON = {640, -32};
constexpr Point NEXT_BUTTON = {720, 368};

void play(const Screenplay::Cue& cue) {
    using enum Screenplay::Cue::Kind;
    switch (cue.kind) {
    case MUSIC: return Game_System::playMusic(cue.sound);
    case SILENCE: return Game_System::stopMusic();
    case VOICE: return Game_System::playVoice(cue.sound);
    case SOUND: return Game_System::playSound(cue.sound);
    case SHAKE: return Game_System::shakeScene(cue.frames, cue.magnitude);
    case STEADY: return Game_System::stopShake();
    }
}

} // namespace

Scene_Dialogue::Scene_Dialogue(std::string_view name) : Scene_Dialogue(Story_Library::load(name)) {}

Scene_Dialogue::Scene_Dialogue(Screenplay screenplay) : myPlay(std::move(screenplay)) {
    layerArt = add<Dialogue_Stage>();
    layerOther = add<Node>();
    layerText = add<Dialogue_Box>(Dialogue_Box::SCENE);
    layerUI = add<Node>();
    bSkip = layerUI->add<Window_Button>("", SKIP_BUTTON.x, SKIP_BUTTON.y);
    bSkip->setDescription("SKIP >");
    bNext = layerUI->add<Window_Button_Icon>("iconNext", NEXT_BUTTON.x, NEXT_BUTTON.y);

    listen(*bSkip, Pointer::Click, [this] { runSkip(); });
    listen(*bNext, Pointer::Click, [this] { runPageNext(); });
    listen(*layerText, Pointer::Click, [this] { runPageNext(); });
    // Effects and pages wait for this event, so building a scene does not yet touch the game.
    listen(*this, Added, [this] { begin(); });
}

// Defined here, where the classes that the header only declares are complete.
Scene_Dialogue::~Scene_Dialogue() = default;

void Scene_Dialogue::begin() {
    // A second adding must not apply the effects again.
    unlisten(*this, Added);
    // All effects are applied before the first page, so a player who skips the scene still gets
    // them.
    for (const Screenplay::Effect& effect : myPlay.effects)
        Story_Party::apply(effect);
    onFrame(&Scene_Dialogue::keyCommand);
    onFrame(&Scene_Dialogue::watchClips);
    showPage();
}

void Scene_Dialogue::showPage() {
    layerArt->show(page());
    // Hides the box on every page; only msg() on a LINE page brings it back.
    layerText->removeMsg();
    switch (page().kind) {
    case Page::LINE: layerText->msg(page().line); break;
    case Page::INTRO: transitionCover = add<Clip>("mcTransitionOpen"); break;
    case Page::OUTRO: transitionCover = add<Clip>("mcTransitionClose"); break;
    case Page::RENAME: wName = layerOther->add<Window_Rename>(page().hero); break;
    case Page::MOVIE: Game_System::stopMusic(); [[fallthrough]];
    case Page::CINEMATIC: cinematic = layerOther->add<Clip>(page().shown); break;
    case Page::PICTURE: break;
    }
    // A transition can be neither skipped nor turned, a cinematic only skipped. keyCommand() goes
    // by the same two flags, so keys and buttons agree.
    bSkip->visible = !transitionCover;
    bNext->visible = !transitionCover && !cinematic;
    for (const Screenplay::Cue& cue : page().cues)
        play(cue);
}

void Scene_Dialogue::runPageNext() {
    // The first call on a half-typed line only completes it; the next one turns the page.
    if (layerText->finishTyping())
        return;
    // This may stop every sound, so it has to come before the page sound and the new page's cues.
    removeCinematic();
    if (transitionCover)
        std::exchange(transitionCover, nullptr)->retire();
    if (wName) {
        // The name is taken over on the way out, before the entry window goes.
        wName->changeName();
        std::exchange(wName, nullptr)->retire();
    }
    // myPage counts from 0, so of three pages the last has myPage 2, and 2 + 1 ends the scene.
    if (myPage + 1 == myPlay.pages.size())
        return destroy();

    // page() is still the old page here. The figures go at once, since the closing curtain has
    // just covered them.
    if (page().kind == Page::OUTRO)
        layerArt->clear();
    Game_System::playSound("sndPage");
    ++myPage;
    showPage();
    // The new page's clips went on top; the three layers rise above them again, and so above a skip prompt that
    // stayed open across the turn. A name entry or a clip would hide that prompt's question and answers, so then
    // the prompt stays in front of it, still under the text and the buttons.
    addChild(*layerOther);
    if (wPrompt && !layerOther->children().empty())
        addChild(*wPrompt);
    addChild(*layerText);
    addChild(*layerUI);
}

void Scene_Dialogue::removeCinematic() {
    if (!cinematic)
        return;
    std::exchange(cinematic, nullptr)->retire();
    Game_System::stopAllSounds();
}

void Scene_Dialogue::watchClips() {
    // The cover comes first. Clip pages type no text, so the call below turns the page at once.
    const Ref<Clip>& running = transitionCover ? transitionCover : cinematic;
    if (running && running->onLastFrame())
        runPageNext();
}

void Scene_Dialogue::runSkip() {
    // One prompt at a time; a further click on the skip button does nothing.
    if (wPrompt)
        return;
    wPrompt = add<Window_Prompt>(myPlay.isTutorial ? "Skip the tutorial?" : "Skip the cutscene?");
    listen(*wPrompt, Game_Event::PROMPT_ANS, [this](const Game_Event& e) { runPrompt(e.promptAnswer()); });
}

void Scene_Dialogue::runPrompt(bool skip) {
    // The member is emptied before close() runs, so from here on keys and clicks find no prompt.
    std::exchange(wPrompt, nullptr)->close();
    if (!skip)
        return Game_System::playSoundCancel();
    Game_System::playSoundClick();
    // Skipping the opening movie must not skip the story that follows it.
    if (cinematic)
        runPageNext();
    else
        destroy();
}

void Scene_Dialogue::keyCommand() {
    // An open prompt takes both keys for its answer, so the page beneath it does not turn.
    if (Key::getKeyPress(Key::kOK) || Key::getKeyPress(Key::kENTER)) {
        if (wPrompt)
            runPrompt(true);
        else if (bNext->visible)
            runPageNext();
    } else if (Key::getKeyPress(Key::kCANCEL)) {
        if (wPrompt)
            runPrompt(false);
        else if (bSkip->visible)
            runSkip();
    }
}

void Scene_Dialogue::destroy() {
    // A page may have begun a shake that no later page steadied, above all when the scene is
    // skipped.
    Game_System::stopShake();
    destroyBase();
    retire();
    // Sent last, so listeners find the scene already taken off.
    dispatch(Game_Event(Game_Event::CUTSCENE_FINISH, myPlay.wakeUpTown));
}
