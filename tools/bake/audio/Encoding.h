#pragma once

#include "bake/audio/Recording.h"

#include <string>

/// Recordings as the bytes of files.
namespace Encoding {

/// Reads bare, interleaved 32-bit floats.
Recording fromRaw(const std::string& bytes, std::size_t channels);

/// Encodes as "ogg" or "wav".
std::string encode(const Recording& recording, const std::string& format);

} // namespace Encoding
