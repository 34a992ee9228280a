/*
 * Records what a unit asks its view to show: texts and effects pile up in the order they came,
 * while icons and HP hold only the latest.
 */
#pragma once

#include "units/Game_Unit.h"
#include "units/Unit_View.h"

#include <memory>
#include <string>
#include <vector>

/// Stands in for a unit's battler, and notes what it is asked to show.
class RecordedView : public Unit_View {
public:
    using Text = std::pair<std::string, TextKind>;

    // The unit and the caller share the view, so the test can still read it after the unit lets
    // go.
    static std::shared_ptr<RecordedView> attachTo(Game_Unit& unit) {
        auto view = std::make_shared<RecordedView>();
        unit.setBattler(view);
        return view;
    }

    void showStatusEffects(const std::vector<Game_Inventory>& statuses) override { icons = statuses; }
    void addCombatText(const std::string& text, TextKind kind, int, int) override {
        if (!text.empty())
            texts.emplace_back(text, kind);
    }
    void addEffect(std::string_view clip) override { effects.emplace_back(clip); }
    bool isShowingHP() const override { return true; }
    void updateHP(int, int hp) override { shownHP = hp; }
    void animDeath() override { fallen = true; }

    std::vector<Game_Inventory> icons;
    std::vector<Text> texts;
    std::vector<std::string> effects;
    // Below zero until the first updateHP, which tells a shown 0 from nothing shown.
    int shownHP = -1;
    bool fallen = false;
};
