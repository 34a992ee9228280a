#pragma once

#include "runtime/library/Assets.h"

#include <cstdint>
#include <string>
#include <string_view>

/// The stored form of an asset, for any of the four kinds. Poses are kept to single precision.
namespace AssetCodec {

template <class Asset>
std::string encode(const Asset& asset);

/// Throws LibraryError when the bytes run out, or are left over.
template <class Asset>
Asset decode(std::string_view bytes);

/// Changes whenever the stored form does.
constexpr std::uint32_t VERSION = 1;

/// Catches accidental damage, at several bytes a nanosecond.
std::uint32_t checksum(std::string_view bytes);

} // namespace AssetCodec
