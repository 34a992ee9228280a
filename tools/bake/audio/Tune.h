#pragma once

#include <string>

/// An ABC score whose bars and voices have been found to add up.
struct Tune {
    enum class Ending {
        Loop, ///< runs on into its own beginning
        Cut,  ///< stops on its last bar line, where another tune takes over
        Ring, ///< dies away
    };

    std::string abc;
    double seconds = 0; ///< up to the last bar line
    Ending ending = Ending::Loop;

    /// Throws a SourceError at the first line that is wrong.
    static Tune parse(std::string abc, const std::string& file);
};
