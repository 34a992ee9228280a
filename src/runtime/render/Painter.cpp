#include "runtime/render/Painter.h"

#include "runtime/Parallel.h"
#include "runtime/library/MissingAssets.h"
#include "runtime/platform/Heap.h"
#include "runtime/render/SoftwareCanvas.h"
#include "runtime/text/TextLayout.h"

namespace {

constexpr std::size_t MEBIBYTE = 1 << 20;
constexpr std::size_t PICTURE_CACHE_BYTES = 48 * MEBIBYTE;
constexpr std::size_t TEXT_CACHE_BYTES = 4 * MEBIBYTE;

constexpr std::size_t MAX_LOADERS = 8;
// A scene's first frame waits for its largest picture, mostly a backdrop, so that is decoded in bands on threads of
// their own while the rest take the others.
constexpr int LEAST_BANDED_PIXELS = 1000 * 500;
constexpr int BACKDROP_BANDS = 3;

// Filtering reads two pixels each way, so a picture shown at less than half its size would sparkle.
constexpr double SMALLEST_SHARP_SCALE = 0.499;
constexpr int MAX_HALVINGS = 4;

// A stroke is a bar of white between two clear rows, which filtering turns into soft edges.
constexpr int STROKE_ROWS = 8;

/// Lays a bitmap over `area`.
Matrix stretch(const Bitmap& bitmap, const Rect& area) {
    return Matrix::placement({area.x, area.y}, area.width / bitmap.width(), area.height / bitmap.height());
}

/// Moves a picture that is shown pixel for pixel onto the nearest whole pixel, where it stays sharp.
Matrix snapped(Matrix placement) {
    constexpr double CLOSE = 1e-6;
    if (placement.upright() && std::abs(placement.a - 1) < CLOSE && std::abs(placement.d - 1) < CLOSE)
        return Matrix::translation(std::ceil(placement.tx - 0.5), std::ceil(placement.ty - 0.5));
    return placement;
}

int halvingsFor(const DrawCommand& command, const Matrix& view) {
    int halvings = 0;
    double scale = (view * command.state.matrix).magnification() * command.area.width / command.picture->pixelWidth;
    for (; scale < SMALLEST_SHARP_SCALE && halvings < MAX_HALVINGS; scale *= 2)
        ++halvings;
    return halvings;
}

BitmapCache::Key keyOf(const PictureAsset& asset, int halvings) {
    return {reinterpret_cast<std::uintptr_t>(&asset), halvings};
}

Bitmap load(const PictureAsset& asset) {
    const bool large = asset.pixelWidth * asset.pixelHeight >= LEAST_BANDED_PIXELS;
    Bitmap bitmap = Bitmap::decode(library().read(asset.file), library().path(asset.file), large ? BACKDROP_BANDS : 1);
    bitmap.opaque = asset.opaque;
    return bitmap;
}

} // namespace

Painter::Painter() : myPictures(PICTURE_CACHE_BYTES), myTexts(TEXT_CACHE_BYTES), myStroke(1, STROKE_ROWS) {
    prepareHeapForPictures(PICTURE_CACHE_BYTES + TEXT_CACHE_BYTES);
    *myFill.row(0) = 0xffffffff;
    myFill.opaque = true;
    std::fill(myStroke.row(1), myStroke.row(STROKE_ROWS - 1), 0xffffffff);
}

void Painter::paint(const DrawList& list, Canvas& canvas, const Matrix& view, const PixelRect& area) {
    collectAhead();
    preload(list, view);
    const bool covered = list.size() > 0 && list.commands().front().covers(view.inverse().apply(area.toRect()));
    if (!covered)
        canvas.draw(myFill, stretch(myFill, area.toRect()), {.colour = 0x000000}, area);
    paint(list.commands(), {canvas, view, area});
    canvas.finish();
    myPictures.endFrame();
    myTexts.endFrame();
}

Bitmap Painter::photograph(const DrawList& list, Point size, double scale) {
    const PixelRect all = PixelRect::inside({0, 0, size.x * scale, size.y * scale});
    Bitmap photo(all.width(), all.height());
    SoftwareCanvas canvas(photo);
    paint(list, canvas, Matrix::scaling(scale, scale), all);
    return photo;
}

void Painter::prefetch(const DrawList& list) {
    collectAhead();
    const std::vector<const PictureAsset*>& hidden = list.hiddenPictures();
    // Each is decoded ahead once for as long as it stays hidden, even if the cache has to let it go meanwhile.
    std::erase_if(myStartedAhead, [&](const auto* asset) { return std::ranges::find(hidden, asset) == hidden.end(); });
    std::vector<const PictureAsset*> wanted;
    for (const PictureAsset* asset : hidden) {
        bool cached = std::ranges::find(myStartedAhead, asset) != myStartedAhead.end();
        for (int halvings = 0; halvings <= MAX_HALVINGS && !cached; ++halvings)
            cached = myPictures.has(keyOf(*asset, halvings));
        if (!cached)
            wanted.push_back(asset);
    }
    myStartedAhead.insert(myStartedAhead.end(), wanted.begin(), wanted.end());
    myAhead.start(std::move(wanted));
}

void Painter::collectAhead() {
    myAhead.collect([this](const PictureAsset& asset, Bitmap bitmap) {
        if (const BitmapCache::Key key = keyOf(asset, 0); !myPictures.has(key))
            myPictures.get(key, [&] { return std::move(bitmap); });
    });
}

Bitmap Painter::decode(const PictureAsset& asset) {
    return myAhead.has(asset) ? myAhead.take(asset) : load(asset);
}

void Painter::preload(const DrawList& list, const Matrix& view) {
    std::vector<const PictureAsset*> wanted;
    for (const DrawCommand& command : list.commands()) {
        const PictureAsset* asset = command.picture;
        if (asset && !myPictures.has(keyOf(*asset, halvingsFor(command, view))) && !myPictures.has(keyOf(*asset, 0)) &&
            std::ranges::find(wanted, asset) == wanted.end())
            wanted.push_back(asset);
    }
    if (wanted.size() < 2)
        return;

    // Those being decoded ahead are waited for after the rest, which meanwhile take the other cores.
    const auto ahead =
        std::stable_partition(wanted.begin(), wanted.end(), [&](const auto* asset) { return !myAhead.has(*asset); });
    std::ranges::sort(wanted.begin(), ahead, std::greater(),
                      [](const auto* asset) { return asset->pixelWidth * asset->pixelHeight; });
    const auto fresh = static_cast<std::size_t>(ahead - wanted.begin());
    std::vector<std::optional<Bitmap>> loaded(fresh);
    inParallel(
        fresh, [&](std::size_t i) { loaded[i] = load(*wanted[i]); }, MAX_LOADERS);
    for (std::size_t i = 0; i < wanted.size(); ++i)
        myPictures.get(keyOf(*wanted[i], 0),
                       [&] { return i < fresh ? std::move(*loaded[i]) : myAhead.take(*wanted[i]); });
}

void Painter::paint(std::span<const DrawCommand> commands, const Frame& frame) {
    for (std::size_t i = 0; i < commands.size(); i += 1 + commands[i].members) {
        const DrawCommand& command = commands[i];
        const PixelRect clip = PixelRect::inside(frame.view.apply(command.state.clip)).intersected(frame.area);
        const PixelRect touched = PixelRect::inside(frame.view.apply(command.extent())).grown(BLEED).intersected(clip);
        if (touched.empty())
            continue;
        if (command.kind == DrawCommand::Kind::Group) {
            frame.canvas.beginSheet(touched);
            paint(commands.subspan(i + 1, command.members), frame);
            frame.canvas.endSheet(command.state.look.alpha);
        } else if (command.kind == DrawCommand::Kind::Text) {
            paintText(command, frame, clip);
        } else {
            paint(command, frame, clip);
        }
    }
}

void Painter::paint(const DrawCommand& command, const Frame& frame, const PixelRect& clip) {
    const Matrix toDevice = frame.view * command.state.matrix;
    const Bitmap* bitmap = &myFill;
    Rect area = command.area;
    if (command.picture) {
        bitmap = &picture(*command.picture, halvingsFor(command, frame.view));
    } else if (command.kind == DrawCommand::Kind::Stroke) {
        const double clearRow = area.height / (STROKE_ROWS - 2);
        area = {area.x, area.y - clearRow, area.width, area.height + 2 * clearRow};
        bitmap = &myStroke;
    }
    frame.canvas.draw(*bitmap, snapped(toDevice * stretch(*bitmap, area)), command.state.look, clip);
}

void Painter::paintText(const DrawCommand& command, const Frame& frame, const PixelRect& clip) {
    // Text at its own size is set at exactly the window's scale. Other sizes share a few steps, so that a text that
    // grows is not set anew in every frame.
    constexpr double STEPS_PER_DOUBLING = 3;
    constexpr double MAX_STEPS = 6;
    const double steps = std::ceil(std::log2(command.state.matrix.magnification()) * STEPS_PER_DOUBLING - 1e-6);
    const double scale = frame.view.a * std::exp2(std::clamp(steps, -MAX_STEPS, MAX_STEPS) / STEPS_PER_DOUBLING);

    const TextLayout& layout = *command.text;
    const Bitmap& bitmap = myTexts.get({layout.serial, static_cast<int>(scale * 4096)},
                                       [&] { return myTextRasteriser.rasterise(layout, scale); });
    const Matrix local = Matrix::placement({command.area.x, command.area.y}, 1 / scale, 1 / scale);
    frame.canvas.draw(bitmap, snapped(frame.view * command.state.matrix * local), command.state.look, clip);
}

const Bitmap& Painter::picture(const PictureAsset& asset, int halvings) {
    return myPictures.get(keyOf(asset, halvings),
                          [&] { return halvings == 0 ? decode(asset) : picture(asset, halvings - 1).halved(); });
}
