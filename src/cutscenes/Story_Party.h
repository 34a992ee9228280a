#pragma once

#include "cutscenes/Screenplay.h"

/// Where a script meets the game being played.
namespace Story_Party {

void apply(const Screenplay::Effect& effect);

/// The text with the heroes' present names in it.
std::string withNames(std::string_view text);

} // namespace Story_Party
