#pragma once

#include "cutscenes/Screenplay.h"
#include "runtime/display/Clip.h"

/// A portrait on the stage, or a picture behind the portraits. Its moves run on by themselves across page turns.
class Dialogue_Figure : public Node {
public:
    explicit Dialogue_Figure(const Screenplay::Figure& figure);

    /// Takes up a page's place and expression, by way of its move.
    void act(const Screenplay::Figure& figure);
    /// Fades, drifting the way the move says, and then retires.
    void leave(Screenplay::Move move);

    const Screenplay::Figure& role() const { return myRole; }

private:
    void dress();
    void ease(double Node::*property, double from, double to, double seconds);

    Screenplay::Figure myRole;
    Ref<Clip> mcBody;
};
