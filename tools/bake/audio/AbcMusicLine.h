#pragma once

#include <string_view>
#include <vector>

/// Lengths are whole numbers of ticks, of which a whole note has enough for any dotted note or triplet.
constexpr int WHOLE_NOTE = 128 * 9;

/// Measures each bar on one line of ABC music, in ticks. Throws SoundFault at anything it cannot measure.
std::vector<int> measureBars(std::string_view line, int unitNote, int barLength);
