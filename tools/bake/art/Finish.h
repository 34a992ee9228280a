#pragma once

#include "bake/Sources.h"

#include <string>

/// The styles and filters of art/finish, which every drawing has without asking.
class Finish {
public:
    static constexpr char FOLDER[] = "art/finish/";

    Finish() = default;
    explicit Finish(const Sources& sources);

    /// What goes at the head of a document. In a flipped one the light is turned back to the upper left.
    const std::string& xml(bool flipped) const { return flipped ? myFlipped : myPlain; }

    /// Points the references to finish.svg at the filters in `xml`.
    static std::string linked(std::string text);

private:
    std::string myPlain;
    std::string myFlipped;
};
