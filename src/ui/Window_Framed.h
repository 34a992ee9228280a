#pragma once

#include "ui/Window_Base.h"
#include "ui/Window_Menu_Background.h"

/// A window that fills the screen with the menu frame, and whose BACK button closes it.
class Window_Framed : public Window_Base {
public:
    void destroy() override { destroyBase(); }

protected:
    explicit Window_Framed(std::string_view title, Window_Base* parentWindow = nullptr, bool isBG = true);

    Window_Menu_Background& frame() const { return *wBackground; }
    Window_Text& helpText() const { return wBackground->getHelpText(); }
    /// Buzzes, and says why on the help line.
    void refuse(std::string_view reason) const;
    void runExit();

private:
    Ref<Window_Menu_Background> wBackground;
};
