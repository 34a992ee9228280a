#pragma once

#include "bake/audio/EffectSynth.h"
#include "bake/audio/VoiceSynth.h"

struct Value;

/// Reads the tables of sounds/*.toml. Each function throws a SourceError at a setting that is unknown or out of range.
namespace Recipes {

EffectRecipe effect(const Value& table);
Speaker speaker(const Value& table);
Mood mood(const Value& table);
std::string syllables(const Value& text);

} // namespace Recipes
