/*
 * Shows a greeting with a column of topic buttons and plays a scene when one is clicked. The menu
 * stays in place beneath the scene and gives up its focus until the scene reports its end.
 * Leaving, by the exit button or the cancel key, goes through runExit() to destroy().
 */
#include "cutscenes/screens/Window_NPC.h"

#include "core/Game_System.h"
#include "cutscenes/Story_Party.h"
#include "cutscenes/screens/Dialogue_Box.h"
#include "cutscenes/screens/Dialogue_Stage.h"
#include "cutscenes/screens/Scene_Dialogue.h"
#include "cutscenes/screens/Story_Library.h"
#include "runtime/Random.h"
#include "ui/Game_Event.h"
#include "ui/Key.h"
#include "ui/Window_Menu_Background.h"

#include <algorithm>

namespace {
constexpr double TOPICS_X = 128;
/// Halfway down to the text box.
constexpr double TOPICS_MIDDLE = 160;
} // namespace

Window_NPC::Window_NPC(std::string_view name) {
    const Screenplay menu = Story_Library::load(name);
    // The first page is the greeting, so a menu script needs at least one page.
    const Screenplay::Page& greeting = menu.pages.front();
    add<Dialogue_Stage>()->show(greeting);
    add<Dialogue_Box>(Dialogue_Box::GREETING)->msg(greeting.line);

    const auto wmbg = add<Window_Menu_Background>(Story_Party::withNames(greeting.line.plate), false);
    listen(wmbg->getExitButton(), Pointer::Click, [this] { runExit(); });
    onFrame(&Window_NPC::keyCommand);
    createDialogue(menu.topics);
}

void Window_NPC::createDialogue(const std::vector<Screenplay::Topic>& topics) {
    // The fixed topics are centred, and a random one hangs below them.
    const auto fixed = std::ranges::count_if(topics, [](const auto& topic) { return topic.scenes.size() == 1; });
    // With three fixed topics the column starts one and a half button heights above the middle.
    // Topics with several scenes are not counted.
    double top = TOPICS_MIDDLE - static_cast<double>(fixed) * Window_Button::HEIGHT / 2;
    for (const Screenplay::Topic& topic : topics) {
        const auto button = makeButton(Story_Party::withNames(topic.label), TOPICS_X, top, Window_Button::LARGE);
        // The scene names are copied into the handler because the menu they come from is gone once
        // the constructor returns.
        listen(*button, Pointer::Click, [this, scenes = topic.scenes] { runNPC(scenes); });
        top += Window_Button::HEIGHT;
    }
    focus(true);
}

void Window_NPC::runNPC(const std::vector<std::string>& scenes) {
    const int choices = static_cast<int>(scenes.size());
    focus(false);
    // A topic with several scenes draws one anew at each click; a single scene is taken without a
    // draw.
    const auto scene = add<Scene_Dialogue>(scenes[choices > 1 ? Random::below(choices) : 0]);
    listen(*scene, Game_Event::CUTSCENE_FINISH, [this] { focus(true); });
}

void Window_NPC::runExit() {
    Game_System::playSoundCancel();
    destroy();
}

void Window_NPC::keyCommand() {
    // The focus test keeps a cancel key meant for a running scene from closing the menu as well.
    if (isFocus() && Key::getKeyPress(Key::kCANCEL))
        runExit();
}

void Window_NPC::destroy() {
    destroyBase();
    retire();
    // Sent after the window has taken itself off, and without a town.
    dispatch(Game_Event(Game_Event::CUTSCENE_FINISH));
}
