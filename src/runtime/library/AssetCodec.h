#pragma once

#include "runtime/library/Assets.h"

#include <array>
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

/// The same checksum, of bytes that come in pieces of any size, so that a large file need not be held whole.
class Checksum {
public:
    /// `size` is that of all the bytes to come.
    explicit Checksum(std::uint64_t size) : mySum(size) {}

    void add(std::string_view bytes);
    /// Of all the bytes added so far.
    std::uint32_t value() const;

private:
    static constexpr std::size_t WORD = sizeof(std::uint64_t);

    std::uint64_t mySum;
    std::array<char, WORD> myPiece{}; ///< the start of a word that is not yet whole
    std::size_t myPieceSize = 0;
};

} // namespace AssetCodec
