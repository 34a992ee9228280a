#pragma once

#include "cutscenes/Screenplay.h"
#include "ui/Window_Base.h"

/// A town character's talk menu: a greeting, and a column of topics that each play a scene over it.
/// On leaving it removes itself and dispatches CUTSCENE_FINISH.
class Window_NPC : public Window_Base {
public:
    explicit Window_NPC(std::string_view name);

    void destroy() override;

private:
    void createDialogue(const std::vector<Screenplay::Topic>& topics);
    void runNPC(const std::vector<std::string>& scenes);
    void runExit();
    void keyCommand();
};
