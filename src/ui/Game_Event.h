#pragma once

#include "runtime/Object.h"

/// What a child tells whoever listens on it: a type and one number. It does not bubble.
///
///     dispatch(Game_Event(Game_Event::PROMPT_ANS, 1));
///     listen(*wPrompt, Game_Event::PROMPT_ANS, [this](const Game_Event& e) { answer(e.promptAnswer()); });
class Game_Event {
public:
    using Type = EventType<Game_Event>;

    /// Carries the town to wake in, or -1.
    static constexpr Type CUTSCENE_FINISH{"Cutscene Finish"};
    /// Carries the entry's value; -1 when a list changed and nothing is chosen.
    static constexpr Type SELECTION_CLICKED{"Selection Clicked"};
    static constexpr Type SELECTION_OVER{"Selection Over"};
    static constexpr Type SELECTION_OUT{"Selection Out"};
    static constexpr Type LOCKPICK_WIN{"Lockpick Win"};
    static constexpr Type LOCKPICK_EXIT{"Lockpick Exit"};
    /// Carries a prompt's answer, a stepper's new index or an entered number.
    static constexpr Type PROMPT_ANS{"Prompt Answer"};
    static constexpr Type SKI_WIN{"Ski Win"};
    static constexpr Type MATCH_WIN{"Match Win"};
    static constexpr Type MATCH_LOSE{"Match Lose"};
    /// Carries the points of one match.
    static constexpr Type MATCH_SCORE{"Match Score"};
    /// Carries how a defence level ended: 1 retry, 2 won, 3 lost or left.
    static constexpr Type RTS{"RTS Status"};
    static constexpr Type RTS_EXIT{"RTS Exit"};
    /// Carries how a duel ended: 1 won, 0 tie, -1 lost, 999 no result.
    static constexpr Type CARD{"Card finish"};

    explicit Game_Event(const Type& eventType, int value = -1) : type(&eventType), myValue(value) {}

    int value() const { return myValue; }
    int town() const { return myValue; }
    bool promptAnswer() const { return myValue != 0; }

    const Type* type;

private:
    int myValue;
};
