#pragma once

#include "ui/Window_Text.h"

/// A black box with a white border to type in.
class Window_Field : public Node {
public:
    /// With `allowed`, only those characters can be typed.
    Window_Field(const Rect& box, int maxCharacters, std::string_view allowed = {});

    Window_Text& content() const { return *myText; }
    /// The digits typed, and 0 for none.
    int number() const;

private:
    Ref<Window_Text> myText;
};
