#include "runtime/platform/Window.h"

#include "runtime/Trace.h"
#include "runtime/display/Stage.h"
#include "runtime/platform/Desktop.h"
#include "runtime/render/SoftwareCanvas.h"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr int WIDTH = static_cast<int>(Stage::SCREEN.width);
constexpr int HEIGHT = static_cast<int>(Stage::SCREEN.height);

int largestMultiple() {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        return 1;
    return std::max(1, std::min(desktop.w / WIDTH, desktop.h / HEIGHT));
}

/// Fits the logical screen into the middle of an area.
Matrix letterbox(int width, int height) {
    const double scale = std::min(1.0 * std::max(width, 1) / WIDTH, 1.0 * std::max(height, 1) / HEIGHT);
    return Matrix::placement({std::floor((width - WIDTH * scale) / 2), std::floor((height - HEIGHT * scale) / 2)},
                             scale, scale);
}

/// The desktop takes an icon's colours as they were drawn, not multiplied by its alpha. Null when there is no memory
/// for it, and the window goes without.
Surface unmultiplied(const Bitmap& picture) {
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, picture.width(), picture.height(), 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface)
        return nullptr;
    for (int y = 0; y < picture.height(); ++y) {
        const std::uint32_t* from = picture.row(y);
        auto* to = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch);
        std::transform(from, from + picture.width(), to, [](std::uint32_t pixel) {
            const std::uint32_t alpha = pixel >> 24;
            if (alpha == 0)
                return std::uint32_t{0};
            std::uint32_t straight = alpha << 24;
            for (const int shift : {16, 8, 0})
                straight |= std::min<std::uint32_t>(255, ((pixel >> shift & 0xff) * 255 + alpha / 2) / alpha) << shift;
            return straight;
        });
    }
    return surface;
}

} // namespace

Window::Window(const std::string& title, const std::optional<Bitmap>& icon) {
    if (icon)
        myIcon = unmultiplied(*icon);
    // Otherwise SDL would load the GPU's libraries just to show what was drawn in software.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    open(title);
    const char* wanted = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (!wanted || SDL_strcasecmp(wanted, "software") != 0) {
        myGpu = GpuCanvas::open(*myWindow);
        // An imitation repaints the whole window for every change, at several times the cost of our own drawing.
        if (myGpu && !wanted && myGpu->imitated())
            myGpu.reset();
        // The attempt may have left the window set up for a renderer that it did not get.
        if (!myGpu)
            open(title);
    }
    SDL_ShowWindow(myWindow.get());
}

void Window::open(const std::string& title) {
    const int multiple = largestMultiple();
    myWindow.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WIDTH * multiple,
                                    HEIGHT * multiple,
                                    SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!myWindow)
        throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(myWindow.get(), WIDTH / 2, HEIGHT / 2);
    if (myIcon)
        SDL_SetWindowIcon(myWindow.get(), myIcon.get());
}

void Window::show(DrawList& list) {
    // What a curtain hides is decoded ahead once the frame is shown, so as not to slow it: the time until the next
    // frame is the decoders'.
    const Rect changed = list.difference(myShown);
    if (changed.empty() && !myStale) {
        myPainter->prefetch(list);
        return;
    }
    if (myGpu) {
        const PixelRect all = myGpu->size();
        myGpu->beginFrame();
        myPainter->paint(list, *myGpu, letterbox(all.width(), all.height()), all);
        myGpu->endFrame();
    } else {
        paintInSoftware(list, changed);
    }
    std::swap(myShown, list);
    myStale = false;
    if (!std::exchange(myShownOnce, true))
        trace(Desktop::FIRST_FRAME);
    myPainter->prefetch(myShown);
}

void Window::paintInSoftware(const DrawList& list, const Rect& changed) {
    SDL_Surface* surface = SDL_GetWindowSurface(myWindow.get());
    if (!surface)
        throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
    const Uint32 format = surface->format->format;
    if (format != SDL_PIXELFORMAT_RGB888 && format != SDL_PIXELFORMAT_ARGB8888)
        throw std::runtime_error("cannot draw in the window: the display needs 24-bit colour");

    const Matrix view = letterbox(surface->w, surface->h);
    PixelRect area = {0, 0, surface->w, surface->h};
    if (!myStale)
        area = area.intersected(PixelRect::inside(view.apply(changed)).grown(Painter::BLEED));
    SoftwareCanvas canvas(
        {static_cast<std::uint32_t*>(surface->pixels), surface->pitch / 4, {0, 0, surface->w, surface->h}});
    myPainter->paint(list, canvas, view, area);
    const SDL_Rect updated = {area.left, area.top, area.width(), area.height()};
    SDL_UpdateWindowSurfaceRects(myWindow.get(), &updated, 1);
}

void Window::forgetTextures() {
    myPainter.emplace();
    invalidate();
}

void Window::raise() {
    if ((SDL_GetWindowFlags(myWindow.get()) & SDL_WINDOW_MINIMIZED) != 0)
        SDL_RestoreWindow(myWindow.get());
    SDL_RaiseWindow(myWindow.get());
}

Point Window::toLogical(int x, int y) const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(myWindow.get(), &width, &height);
    return letterbox(width, height).inverse().apply(Point{x + 0.5, y + 0.5});
}

void Window::setHandCursor(bool hand) {
    if (std::exchange(myHand, hand) == hand)
        return;
    if (!myHandCursor)
        myHandCursor.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND));
    SDL_SetCursor(hand ? myHandCursor.get() : SDL_GetDefaultCursor());
}
