#pragma once

#include "ui/Window_Button.h"

#include <span>
#include <string_view>

/// A grid of buttons that open web pages. A link without an address gets no button, and the others close up.
class Window_Links : public Node {
public:
    struct Link {
        int id; ///< of DB_Links
        std::string_view label;
        std::string_view icon = "link-plain";
    };

    /// `size` is SMALL, for an icon over a caption, or LARGE2.
    Window_Links(std::span<const Link> links, Window_Button::Size size, int columns, Point place);
};
