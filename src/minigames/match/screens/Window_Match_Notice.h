#pragma once

#include "runtime/display/Node.h"

#include <functional>
#include <string_view>

/// A stage's name and a message, on a panel before its scenery.
class Window_Match_Notice : public Node {
protected:
    Window_Match_Notice(int level, std::string_view message);

    Ref<Node> myPanel;
};

/// Says that the stage has nobody to fight.
class Window_Match_Closed : public Window_Match_Notice {
public:
    explicit Window_Match_Closed(int level);
};

/// Tells the rules, shows who is coming, and offers to start.
class Window_Match_Menu : public Window_Match_Notice {
public:
    Window_Match_Menu(int level, std::function<void()> start);
};
