#pragma once

#include <string>
#include <string_view>
#include <vector>

/// A cutscene or a talk menu as read from assets/story, with every page's staging worked out.
struct Screenplay {
    /// Where a name plate stands, and in which wing of the stage a figure does.
    enum Side : int { NONE = 0, LEFT = 1, RIGHT = 2 };

    /// How a figure comes, goes or stirs on a page. L and R are the way it travels; N only fades.
    enum class Move { None, InL, InR, InN, OutL, OutR, OutN, SlideL, SlideR, Split };

    /// A portrait or, with the side NONE, a picture that fills the screen behind the portraits.
    struct Figure {
        std::string picture;
        std::string mood{};
        Side side = NONE;
        Move move = Move::None;
        double x = 0;
        double scale = 1;
        bool facesRight = false;
    };

    /// The text and the plate may hold heroes' names in braces; see Story_Names.
    struct Line {
        std::string text;
        std::string plate;
        Side side = NONE;
    };

    struct Cue {
        enum Kind { MUSIC, SILENCE, VOICE, SOUND, SHAKE, STEADY };

        Kind kind;
        std::string sound{};
        int frames = 5;
        int magnitude = 3;
    };

    struct Page {
        enum Kind { LINE, INTRO, OUTRO, PICTURE, RENAME, MOVIE, CINEMATIC };

        Kind kind = LINE;
        Line line;
        std::string shown; ///< the picture or clip of a PICTURE, MOVIE or CINEMATIC page
        int hero = -1;     ///< whom a RENAME page names
        std::string backdrop;
        std::vector<Figure> figures; ///< back to front
        std::vector<Figure> leaving;
        std::vector<Cue> cues;
    };

    /// A change to the game. All of them are made as the scene opens, so that skipping it loses none.
    struct Effect {
        enum Kind { STARTING_PARTY, JOIN, LEAVE, GUEST, DISMISS, HEAL_PARTY, HEAL_HERO, GIVE };

        Kind kind;
        int id = -1; ///< of a hero or an item
        int amount = 0;
    };

    /// A button of a talk menu. With several scenes, each click picks one at random.
    struct Topic {
        std::string label;
        std::vector<std::string> scenes;
        int sourceLine = 0;
    };

    /// Whether a figure cannot do without this mood's drawing. For any other the plain portrait can stand in.
    static bool isPose(std::string_view mood) { return mood == "rest"; }

    /// The pictures, clips and sounds that it needs, sorted.
    std::vector<std::string> references() const;

    std::vector<Page> pages;
    std::vector<Effect> effects;
    std::vector<Topic> topics;
    bool isTutorial = false;
    int wakeUpTown = -1;
};
