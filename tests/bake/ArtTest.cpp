/*
 * Bakes small SVG drawings and checks the pictures that come out: their bounds, hit mask, file
 * format and single pixels. A test writes its sources, bakes, and then asks the library, because
 * picture() throws for a name that was not baked.
 */
#include "bake/BakeFixture.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

namespace {

constexpr std::uint32_t RED = 0xff0000ff;
constexpr std::uint32_t BLUE = 0x0000ffff;

class ArtTest : public BakeFixture {
protected:
    /// The baked pixel at a point of the picture, as 0xRRGGBBAA.
    std::uint32_t pixel(const std::string& name, double x, double y) const {
        const PictureAsset& asset = picture(name);
        // Outside the drawn rectangle the file has no pixels, so the point counts as transparent.
        if (!asset.drawn.contains({x, y}))
            return 0;
        g_autoptr(GdkPixbuf) image = gdk_pixbuf_new_from_file(library->path(asset.file).c_str(), nullptr);
        // Scales from picture units to pixels. With drawn.x at -4.5, a width of 13 and 26 pixels
        // across, x = -2 gives 2.5 / 13 * 26, which is column 5.
        const int column = static_cast<int>((x - asset.drawn.x) / asset.drawn.width * asset.pixelWidth);
        const int row = static_cast<int>((y - asset.drawn.y) / asset.drawn.height * asset.pixelHeight);
        // Four bytes a pixel means that the image must have an alpha channel. Rows are stepped by
        // the stride, which may be longer than the pixels in them.
        const guint8* p = gdk_pixbuf_read_pixels(image) + row * gdk_pixbuf_get_rowstride(image) + column * 4;
        return p[0] << 24 | p[1] << 16 | p[2] << 8 | p[3];
    }
};

TEST_F(ArtTest, APictureIsTrimmedAndMasked) {
    write("art/corner.svg", svg("viewBox='-32 -32 64 64'", "<path d='M-4 0h12v4H0v8h-4z' fill='red'/>"));
    bake();
    const PictureAsset& corner = picture("corner");
    // The path is an L on its head: a bar from x -4 to 8 and a stem from x -4 to 0, down to y 12.
    // The drawn rectangle adds half a unit on each side.
    EXPECT_EQ(corner.box, (Rect{-4, 0, 12, 12}));
    EXPECT_EQ(corner.drawn, (Rect{-4.5, -0.5, 13, 13}));
    EXPECT_EQ(pixel("corner", -2, 6), 0xff0000ff) << "a flat colour passes through the palette unchanged";
    EXPECT_EQ(pixel("corner", 0.2, 6), 0);
    // Cell 2 is in the top row, on the bar; the other is in row 2, column 2, in the empty corner
    // beside the stem.
    EXPECT_TRUE(corner.hitMask.cells.at(2));
    EXPECT_FALSE(corner.hitMask.cells.at(2 * corner.hitMask.columns + 2));
}

TEST_F(ArtTest, TilesAreSolidToTheirEdgesAndOnlyBackdropsAreJpeg) {
    // The blurred rectangle reaches far beyond the view, so its soft edges fall outside. The width
    // of 37.3 checks that a fractional edge stays opaque and gains no margin.
    write("art/places.svg", svg("viewBox='0 0 37.3 20'", R"(
        <filter id='blur'><feGaussianBlur stdDeviation='2'/></filter>
        <svg id='tile'><rect width='100%' height='100%'/></svg>
        <svg id='misty'><rect x='-50' y='-50' width='200' height='200' filter='url(#blur)'/></svg>
        <svg id='backdrop' viewBox='0 0 300 200'><rect width='300' height='200'/></svg>)"));
    bake();
    for (const char* name : {"tile", "misty"}) {
        EXPECT_TRUE(picture(name).opaque) << name;
        EXPECT_EQ(picture(name).drawn, (Rect{0, 0, 37.3, 20}));
        EXPECT_TRUE(picture(name).file.ends_with(".png"));
    }
    EXPECT_EQ(picture("backdrop").file, "pictures/backdrop.jpg");
}

TEST_F(ArtTest, VariantsRestyleAndReframeAFigure) {
    write("art/imp.svg", svg("viewBox='-16 -16 32 32' data-parts='true'", R"(
        <style>.main { fill: red }</style>
        <style data-variant='plain'/>
        <style data-variant='king' data-show='crown' data-hide='tail' data-zoom='2'>#body .main { fill: blue }</style>
        <style data-variant='left' data-flip='x'/>
        <style data-variant='face' data-view='0 0 4 4' data-fit='0 0 40 40'/>
        <rect id='tail' class='main' x='-8' width='8' height='2'/>
        <g id='body'><rect id='block' class='main' width='4' height='8'/></g>
        <use id='crown' data-extra='' href='#block' y='-8'/>)"));
    write("art/card.svg", svg("viewBox='0 0 40 40'", R"svg(<style>.main { fill: lime }</style>
        <picture name='plain' transform='translate(20 10) scale(2)'/>)svg"));
    bake();
    EXPECT_EQ(library->picture("imp"), nullptr);
    // The tail spans x -8 to 0 and the block 0 to 4, while the extra crown stays out.
    EXPECT_EQ(picture("plain").box, (Rect{-8, 0, 12, 8}));
    // Without the tail and with the crown, the figure spans 0 to 4 by -8 to 8, which the zoom of 2
    // doubles.
    EXPECT_EQ(picture("king").box, (Rect{0, -16, 8, 32}));
    EXPECT_EQ(picture("left").box, (Rect{-4, 0, 12, 8}));
    EXPECT_EQ(picture("face").box, (Rect{0, 0, 40, 40}));
    EXPECT_TRUE(picture("face").opaque);

    EXPECT_EQ(library->picture("plain/crown"), nullptr);
    EXPECT_EQ(picture("king/crown").box, (Rect{0, -16, 8, 16}));
    EXPECT_EQ(pixel("king/crown", 4, -8), BLUE) << "a part keeps what it borrows from another, styles and all";
    // The card places the figure at (20, 10) and doubles it, so (27, 25) is (3.5, 7.5) in the
    // block, and (30, 25) is at x = 5, beyond its edge. Red also shows that the card's own lime
    // style does not reach the picture.
    EXPECT_EQ(pixel("card", 27, 25), RED);
    EXPECT_EQ(pixel("card", 30, 25) & 0xff, 0U);
}

TEST_F(ArtTest, FlippingLeavesTheLightWhereItWas) {
    write("art/finish/finish.css", ".cast { filter: url(finish.svg#cast) }");
    write("art/finish/finish.svg", svg("", "<filter id='cast' x='-2' width='5'><feOffset dx='3'/></filter>"));
    write("art/post.svg", svg("viewBox='-16 -16 32 32' data-flip='x'", "<rect class='cast' width='4' height='4'/>"));
    bake();
    // The square is flipped to x -4 to 0 first, and the shadow's offset of 3 then moves it to -1.
    // Flipping the offset along with it would give -7.
    EXPECT_EQ(picture("post").box, (Rect{-1, 0, 4, 4}));
}

} // namespace
