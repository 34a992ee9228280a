#pragma once

#include "ui/Window_Menu_Background.h"

/// The menu frame of a place in town: its backdrop, with a dark band behind the title and another behind the help line.
class Window_Town_Frame : public Window_Menu_Background {
public:
    static constexpr std::string_view BAG_FULL = "Equipment bag is full! Cannot carry any more items.";

    struct Look {
        std::string_view title;
        std::string_view backdrop;
        /// A small icon in the blanks that an indented title begins with.
        std::string_view emblem{};
        bool hasHelpLine = true;
    };

    explicit Window_Town_Frame(const Look& look);

    /// BACK plays the cancel sound and calls this.
    void onExit(std::function<void()> leave);

    void say(std::string_view message) { getHelpText().setText(message); }
    /// Says it with a buzz.
    void refuse(std::string_view message);
    /// Shows the party's purse as it is now.
    void showGold();
};
