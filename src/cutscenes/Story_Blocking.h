#pragma once

#include "cutscenes/Screenplay.h"

/// Who stands where, from page to page. A script only says who comes and goes; this lines them up in two wings,
/// facing each other, and has them make room for newcomers. What cannot be done throws a Story_Error.
class Story_Blocking {
public:
    using Side = Screenplay::Side;
    using Move = Screenplay::Move;

    /// With more than this, faces disappear behind each other.
    static constexpr std::size_t MOST_PORTRAITS = 6;

    /// Forgets the last page's moves, and lets old expressions relax.
    void turnPage();
    void clear() { myActors.clear(); }

    /// The wing in which a portrait stands; NONE when it is not on stage.
    Side sideOf(const std::string& picture) const;

    /// Brings a figure on, at the outer end of its wing.
    void enter(const std::string& picture, Side side, Move move);
    void leave(const std::string& picture, Move move);
    /// Nudges a figure, or walks it over if `side` is the other wing.
    void slide(const std::string& picture, Side side, Move move);
    /// Holds an expression until the figure next speaks.
    void pose(const std::string& picture, const std::string& mood);
    /// Has a figure look at whoever stands behind it, for a line and the reply.
    void turn(const std::string& picture) { onStage(picture).turnedPagesLeft = MOOD_PAGES; }
    /// Gives the floor to a figure, first fetching it to the side of its plate, if it has one.
    void speak(const std::string& picture, Side plate, const std::string& mood);

    /// Fills in the page's figures. `voiceOff` has them all look toward someone unseen.
    void arrange(Screenplay::Page& page, bool voiceOff) const;

private:
    /// An expression lasts through the line and the reply to it.
    static constexpr int MOOD_PAGES = 2;

    struct Actor : Screenplay::Figure {
        int moodPagesLeft = 0; ///< 0 while the mood is held
        int turnedPagesLeft = 0;
    };

    Actor* find(const std::string& picture);
    Actor& onStage(const std::string& picture);
    std::vector<Actor> wing(Side side) const;
    static void lineUp(std::vector<Actor>& wing, std::size_t crowd, bool voiceOff);

    std::vector<Actor> myActors; ///< within a wing, from the middle of the stage outward
    std::vector<Screenplay::Figure> myLeaving;
    std::string mySpeaker;
};
