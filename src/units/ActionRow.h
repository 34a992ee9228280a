#pragma once

#include "core/Game_Inventory.h"
#include "units/Game_Spell.h"

#include <initializer_list>
#include <optional>
#include <string_view>

/// One row of the spell table or the item table. Its preset gives the action all that its family has in common, and
/// whatever else the row names then overrides that.
struct ActionRow {
    using Preset = void(Game_Spell& action, const ActionRow& row);
    enum Lifts { NOTHING, NERFS, BUFFS };

    int id = -1;
    std::string_view name;
    Preset* preset = nullptr;
    int price = 0;

    std::optional<Game_Spell::DamageType> type;
    std::optional<Game_Spell::DamageType> anim;
    std::optional<int> element;
    std::optional<int> amount;
    std::optional<double> mult;
    std::optional<double> variance;
    std::optional<int> hits;
    std::optional<int> rank;
    std::optional<int> mp;
    std::optional<Game_Spell::Scope> scope;
    std::optional<Game_Spell::Occasion> occasion;

    bool heal = false;
    bool percentage = false;
    bool steal = false;
    bool drain = false;
    std::optional<int> gainMP;
    int gainSP = 0;
    /// Pairs of a status and its duration.
    std::initializer_list<Game_Inventory> statuses;
    Lifts lifts = NOTHING;

    std::string_view icon;
    std::string_view effect;
    std::string_view under;
    double scale = 1;
    bool spread = false;
    std::string_view help;

    void applyTo(Game_Spell& action) const;

private:
    void applyNumbers(Game_Spell& action) const;
    void applyEffects(Game_Spell& action) const;
    void applyLook(Game_Spell& action) const;
};
