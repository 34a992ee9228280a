#pragma once

#include "minigames/defence/Game_Rts_View.h"
#include "minigames/defence/screens/Game_Rts_Figure.h"

#include <map>

/// The picture of a defence field: its ground, a figure for each unit, and the effects and numbers over them.
class Game_Rts_Stage : public Node, public Game_Rts_View {
public:
    static constexpr EventType<std::shared_ptr<Game_Rts_Tower>> TowerClicked{"tower clicked"};
    static constexpr EventType<Signal> PurseChanged{"purse changed"};
    /// Carries the step's id, or -1.
    static constexpr EventType<int> TutorialStep{"tutorial step"};

    // Bottom to top.
    const Ref<Node> LayerBG = add<Node>();
    const Ref<Node> LayerUnit = add<Node>();
    const Ref<Node> LayerSFX = add<Node>();
    const Ref<Node> LayerUI = add<Node>();

    void setGenericLevel(const Rts_Grid::Cells& grid);
    /// Call it after each tick.
    void update();
    /// Does nothing to a mercenary that has gone.
    void select(const Game_Rts_Tower& tower, bool selected);

    void entered(const std::shared_ptr<Game_Rts_Tower>& tower) override;
    void entered(const std::shared_ptr<Game_Rts_Enemy>& enemy) override;
    void entered(const std::shared_ptr<Game_Rts_Summon>& minion) override;
    void entered(const std::shared_ptr<Game_Rts_Projectile>& shot) override;
    void left(const Game_Rts_Unit& unit) override;
    void fell(const Game_Rts_Tower& tower) override;
    void acted(const Game_Rts_Char& unit) override;
    void showDamage(Point at, int amount) override;
    void showHealing(Point at, int amount) override;
    void showMinedGold(Point at, int amount) override;
    void showBounty(Point at, int amount) override;
    void showGift(int amount) override;
    void showEffect(Point at, std::string_view clip) override;
    void purseChanged() override { dispatch(PurseChanged); }
    void tutorialStep(int id) override { dispatch(TutorialStep, id); }

private:
    template <class Unit>
    Game_Rts_Figure& addFigure(const std::shared_ptr<const Unit>& unit);
    Ref<Game_Rts_Figure> takeFigure(const Game_Rts_Unit& unit);

    std::map<const Game_Rts_Unit*, Ref<Game_Rts_Figure>> myFigures;
};
