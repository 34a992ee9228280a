#pragma once

#include "runtime/display/Node.h"

#include <span>
#include <string_view>

/// The row of buttons under a page of the credits, which open web pages. A link without an address gets no button,
/// and the others close up.
class Window_Links : public Node {
public:
    struct Link {
        int id; ///< of DB_Links
        std::string_view label;
        std::string_view icon = "link-plain";
    };

    explicit Window_Links(std::span<const Link> links);
};
