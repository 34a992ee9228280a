#pragma once

#include "runtime/display/Node.h"
#include "ui/Window_Text.h"

/// The dungeon's name, which rises out of a line as the party arrives. It fades and removes itself.
class Game_DTitle : public Node {
public:
    /// `hero` is where the party's figure stands on the screen: a name that would hide it is shown lower or higher.
    explicit Game_DTitle(std::string_view name, const Rect& hero = {});

    /// Where the name's letters pass on their way up.
    Rect nameArea() const;

private:
    Ref<Window_Text> text;
};
