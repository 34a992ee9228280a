/*
 * Draws SVG documents into rasters with librsvg and cairo. Plate::render works from the inside
 * out: each placed plate is rendered, packed as a PNG data URL and written over its placeholder,
 * and only then is the surrounding document parsed. The drawing is done on a canvas that includes
 * the margin, which is cut off at the end.
 */
#include "bake/art/Plate.h"

#include "bake/Text.h"

#include <librsvg/rsvg.h>

#include <memory>
#include <stdexcept>

namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// The surface draws straight into the raster's pixels. They must already have their full size, and
// must not be resized or freed while the surface is in use.
Surface surfaceOver(Raster& raster) {
    return {cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(raster.pixels.data()),
                                                CAIRO_FORMAT_ARGB32, raster.width, raster.height, raster.width * 4),
            cairo_surface_destroy};
}

std::string dataUrl(Raster raster) {
    std::vector<unsigned char> png;
    // Cairo takes a plain function pointer, so the lambda captures nothing and gets the vector
    // through the untyped argument.
    const auto append = [](void* bytes, const unsigned char* more, unsigned size) {
        auto& all = *static_cast<std::vector<unsigned char>*>(bytes);
        all.insert(all.end(), more, more + size);
        return CAIRO_STATUS_SUCCESS;
    };
    if (cairo_surface_write_to_png_stream(surfaceOver(raster).get(), append, &png) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot embed a placed picture");
    g_autofree char* encoded = g_base64_encode(png.data(), png.size());
    return std::string("data:image/png;base64,") + encoded;
}

} // namespace

// The area must lie within the raster.
Raster Raster::cut(int left, int top, int newWidth, int newHeight) const {
    Raster piece{newWidth, newHeight};
    piece.pixels.reserve(newWidth * newHeight);
    for (int y = top; y < top + newHeight; ++y) {
        const auto row = pixels.begin() + y * width + left;
        piece.pixels.insert(piece.pixels.end(), row, row + newWidth);
    }
    return piece;
}

std::string Plate::recipe() const {
    std::string recipe = std::to_string(margin) + svg;
    // Brackets mark the nesting, and a change in a deeply placed plate shows in the recipe of
    // every plate around it.
    for (const Plate& plate : placed)
        recipe += "(" + plate.recipe() + ")";
    return recipe;
}

Raster Plate::render() const {
    std::string document = svg;
    for (std::size_t i = 0; i < placed.size(); ++i)
        document = Text::replaced(std::move(document), placeholder(i), dataUrl(placed[i].render()));

    g_autoptr(GError) error = nullptr;
    // The stream reads from document without copying it, so the text must stay unchanged until the
    // handle is loaded.
    g_autoptr(GInputStream) stream =
        g_memory_input_stream_new_from_data(document.data(), std::ssize(document), nullptr);
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_stream_sync(stream, nullptr, RSVG_HANDLE_FLAG_UNLIMITED, nullptr, &error), g_object_unref);
    if (!handle)
        throw std::runtime_error(error->message);

    Raster canvas{width + 2 * margin, height + 2 * margin};
    // Resizing fills with zeros, so the canvas starts clear. At 100 by 50 with a margin of 8 it is
    // 116 by 66, and the cut below starts at 8, 8.
    canvas.pixels.resize(canvas.width * canvas.height);
    const Surface surface = surfaceOver(canvas);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()), cairo_destroy);
    const RsvgRectangle viewport{0, 0, static_cast<double>(canvas.width), static_cast<double>(canvas.height)};
    if (!rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error))
        throw std::runtime_error(error ? error->message : "cannot be rendered");
    // Cairo may hold back drawing; this brings the pixels up to date before they are read
    // directly.
    cairo_surface_flush(surface.get());
    return canvas.cut(margin, margin, width, height);
}
