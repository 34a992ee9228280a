#pragma once

#include <string>
#include <string_view>

/// Bytes that are no UTF-8 become question marks.
std::u32string decodeUtf8(std::string_view bytes);
std::string encodeUtf8(std::u32string_view characters);
