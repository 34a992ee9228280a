#pragma once

#include "ui/Window_Base.h"

struct Game_Quest;

/// A job's poster: who is wanted, where, why, and for what reward. It dispatches SELECTION_CLICKED as it closes.
class Window_Town_Quest : public Window_Base {
public:
    /// Follow it with addOptions() or addCurrentQuest().
    Window_Town_Quest(int quest, Window_Base* parentWindow);

    /// The battler that a quest's poster shows; empty when nobody is wanted.
    static std::string_view wantedFigure(const Game_Quest& quest);

    /// Offers the job.
    void addOptions();
    void addCurrentQuest();
    void markComplete();
    /// Makes it a poster that wants nobody in particular.
    void setRandom();

    void destroy() override;

private:
    void showFigure(std::string_view battler);
    void addRewards(const Game_Quest& quest);

    int myQuest;
    Ref<Window_Text> txtTitle;
    Ref<Window_Text> txtDesc;
    Ref<Node> layerFigure;
};
