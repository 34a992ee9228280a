#pragma once

#include "cutscenes/Story_Blocking.h"
#include "cutscenes/Story_Cast.h"
#include "cutscenes/Story_Source.h"

/// Reads a script; assets/story/README.md describes the format. It and all that it includes stand on the standard
/// library alone, because the bake compiles them too: what the build has accepted, the game can play.
class Screenplay_Reader {
public:
    /// Throws a Story_Error at the first faulty line.
    static Screenplay read(std::string_view source, const Story_Cast& cast);

private:
    using Words = Story_Source::Words;

    /// Who says the page's line, as the script gives it before the colon.
    struct Speaking {
        std::string portrait;
        std::string mood;
        bool unseen = false;
    };

    /// A figure as a direction names it.
    struct Subject {
        std::string picture;
        Screenplay::Side side = Screenplay::NONE; ///< where the script asks for one
        bool isPortrait = true;
    };

    explicit Screenplay_Reader(const Story_Cast& cast) : myCast(cast) {}

    void readTopic(std::string_view line, int number);
    void readPage(std::string_view line);
    void readLine(std::string_view line);
    void finishPage();

    void readDirection(std::string_view direction);
    // Each of these answers whether the command was one of its own.
    bool readPageKind(const std::string& command, const Words& words);
    bool readStaging(const std::string& command, const Words& words);
    bool readCue(const std::string& command, const Words& words);
    bool readEffect(const std::string& command, const Words& words);

    Subject subject(std::string word) const;
    Screenplay::Side wingFor(const Subject& who, Screenplay::Move move) const;

    const Story_Cast& myCast;
    Screenplay myPlay;
    Story_Blocking myBlocking;
    std::string myBackdrop;
    Screenplay::Page myPage;
    Speaking mySpeaking;
};
