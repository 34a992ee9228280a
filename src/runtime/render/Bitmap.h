#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

/// Pixels in memory, row by row, as 0xAARRGGBB with the colours already multiplied by alpha.
class Bitmap {
public:
    /// What a canvas has made of a bitmap, such as a texture. It goes when the bitmap does.
    struct Upload {
        virtual ~Upload() = default;
    };

    /// A clear one.
    Bitmap(int width, int height);

    /// Decodes a PNG or a JPEG; throws LibraryError when it cannot. A JPEG can be decoded in `bands` of rows, on as
    /// many threads, to the very same pixels.
    static Bitmap load(const std::string& path, int bands = 1);
    /// The same, of a file's bytes; `path` names it in the error.
    static Bitmap decode(std::string_view bytes, const std::string& path, int bands = 1);
    [[nodiscard]] bool savePng(const std::string& path) const;

    int width() const { return myWidth; }
    int height() const { return myHeight; }
    std::uint32_t* row(int y) { return myPixels.get() + static_cast<std::size_t>(y) * myWidth; }
    const std::uint32_t* row(int y) const { return myPixels.get() + static_cast<std::size_t>(y) * myWidth; }
    std::size_t bytes() const { return sizeof(std::uint32_t) * myWidth * myHeight; }

    /// Half as wide and high, each pixel the mean of four.
    Bitmap halved() const;

    bool opaque = false;
    mutable std::unique_ptr<Upload> upload;

private:
    Bitmap(int width, int height, std::unique_ptr<std::uint32_t[]> pixels);
    static Bitmap unfilled(int width, int height);
    static Bitmap loadJpeg(std::string_view bytes, int bands);

    int myWidth;
    int myHeight;
    std::unique_ptr<std::uint32_t[]> myPixels;
};
