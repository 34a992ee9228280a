#pragma once

#include "ui/Double_Click.h"
#include "ui/Window_Menu_Background.h"
#include "ui/Window_Prompt.h"

#include <string>

/// What the save and load windows share: six cards, of which the player picks one and then confirms.
/// It takes nobody's focus; its backdrop is what keeps the pointer from the scene.
class Window_Menu_Slots : public Node {
protected:
    Window_Menu_Slots(std::string_view title, bool offersAutosave);

    void setHelp(std::string_view text) { wFrame->getHelpText().setText(text); }
    /// Reads the slots again.
    void buildSaveButtons();

    virtual std::string questionFor(int slot) const = 0;
    virtual void runConfirmed(int slot) = 0;
    virtual void runExit() = 0;

private:
    void ask(int slot);

    bool bAutosave;
    Ref<Window_Menu_Background> wFrame;
    Ref<Node> layerCards;
    Ref<Window_Prompt> wPrompt;
    /// YES appears over a card, and a card lies under it: a slip of the finger must not overwrite a game.
    Double_Click myDoubleClick;
};
