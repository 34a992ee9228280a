#pragma once

#include "cutscenes/Screenplay.h"

/// The scripts as the game finds them, baked into the library.
namespace Story_Library {

/// Throws a LibraryError when there is no such script.
Screenplay load(std::string_view name);

} // namespace Story_Library
