#include "runtime/render/Bitmap.h"
#include "common/TemporaryFolder.h"
#include "runtime/library/Library.h"
#include "runtime/platform/Desktop.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

/// The file of a backdrop that the bake wrote as a JPEG.
std::string bakedJpeg() {
    const Library real(Desktop::libraryFolder("orvanta"));
    for (const std::string& name : real.names(Library::Kind::Picture))
        if (const PictureAsset& picture = *real.picture(name); picture.file.ends_with(".jpg"))
            return real.path(picture.file);
    return {};
}

TEST(Bitmap, AJpegInBandsIsTheSameAsInOnePiece) {
    const std::string file = bakedJpeg();
    ASSERT_FALSE(file.empty());
    const Bitmap whole = Bitmap::load(file);
    ASSERT_GT(whole.height(), 16);
    EXPECT_TRUE(std::all_of(whole.row(0), whole.row(whole.height()), [](std::uint32_t pixel) {
        return pixel >> 24 == 0xff;
    })) << "a JPEG is opaque";
    // Bands that end inside a block of rows as well as on one, and more bands than rows.
    for (const int bands : {2, 3, 7, whole.height() + 5}) {
        const Bitmap banded = Bitmap::load(file, bands);
        ASSERT_EQ(banded.width(), whole.width());
        ASSERT_EQ(banded.height(), whole.height());
        EXPECT_TRUE(std::equal(whole.row(0), whole.row(whole.height()), banded.row(0))) << bands << " bands";
    }
}

TEST(Bitmap, AJpegCutShortIsDamaged) {
    const TemporaryFolder folder;
    const std::string file = bakedJpeg();
    ASSERT_FALSE(file.empty());
    const std::uintmax_t half = std::filesystem::file_size(file) / 2;
    // Cut short plainly, and cut short with an end put back on, which only the decoder itself can notice.
    for (const auto& [kept, ended] : {std::pair{std::uintmax_t{0}, false}, {half, false}, {2, true}, {half, true}}) {
        const std::string cut = folder.path() + "/cut.jpg";
        std::filesystem::copy_file(file, cut, std::filesystem::copy_options::overwrite_existing);
        std::filesystem::resize_file(cut, kept);
        if (ended)
            std::ofstream(cut, std::ios::app | std::ios::binary) << "\xff\xd9";
        EXPECT_THROW(Bitmap::load(cut), LibraryError) << kept << " bytes";
        EXPECT_THROW(Bitmap::load(cut, 3), LibraryError) << kept << " bytes, in bands";
    }
    EXPECT_THROW(Bitmap::load(folder.path() + "/absent.jpg"), LibraryError);
}

} // namespace
