#pragma once

#include "cutscenes/screens/Dialogue_Figure.h"

#include <map>

/// A page's art: its backdrop and figures, or its picture. It covers the screen and swallows every click, because
/// the buttons of whatever lies beneath stay live.
class Dialogue_Stage : public Node {
public:
    Dialogue_Stage();

    void show(const Screenplay::Page& page);
    /// Empties the stage at once, while a curtain hides it.
    void clear();

private:
    void showBackdrop(const std::string& name);
    void sendOff(const Screenplay::Figure& figure);

    Ref<Node> layerBackdrop;
    Ref<Clip> mcBackdrop;
    Ref<Node> layerFigures;
    std::map<std::string, Ref<Dialogue_Figure>> myFigures; ///< by picture
};
