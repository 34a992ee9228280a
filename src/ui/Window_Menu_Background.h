#pragma once

#include "ui/Window_Button.h"

#include <string>

/// The frame of a menu: a backdrop, a title, a BACK button and a help line. Its owner wires the button.
class Window_Menu_Background : public Node {
public:
    explicit Window_Menu_Background(std::string_view title, bool isBG = true);

    Window_Button& getExitButton() const { return *bExit; }
    Window_Text& getHelpText() const { return *myHelpText; }

    void setTitleText(std::string_view title) { myTitleText->setText(title); }
    /// "[Lina] Equipment"
    void setTitleTextName(const std::string& name) { setTitleText("[" + name + "] " + strTitle); }

    /// Adds the purse in the bottom right corner.
    Window_Text& createGoldText();
    /// Null until createGoldText().
    Window_Text* getGoldText() const { return myGoldText.get(); }

private:
    std::string strTitle;
    Ref<Window_Button> bExit;
    Ref<Window_Text> myTitleText;
    Ref<Window_Text> myHelpText;
    Ref<Window_Text> myGoldText;
};
