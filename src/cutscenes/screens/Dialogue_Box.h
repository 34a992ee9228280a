#pragma once

#include "cutscenes/Screenplay.h"
#include "ui/Window_Text.h"

/// The text box, its name plate and its typewriter. While it shows no line it takes no clicks.
class Dialogue_Box : public Node {
public:
    /// A scene lingers at the end of a sentence; a greeting types a whole number of letters every frame.
    enum Pace { SCENE, GREETING };

    explicit Dialogue_Box(Pace pace);

    void msg(const Screenplay::Line& line);
    void removeMsg();
    /// Shows the rest of the line at once, and answers whether there was any.
    bool finishTyping();

private:
    void showMsg();
    std::size_t typed() const { return static_cast<std::size_t>(msgCtr); }

    Pace myPace;
    std::u32string myMsg;
    double msgCtr = 0;
    Ref<Window_Text> txtMsg;
    Ref<Node> plate;
    Ref<Window_Text> txtName;
};
