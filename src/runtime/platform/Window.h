#pragma once

#include "runtime/platform/Sdl.h"
#include "runtime/render/Bitmap.h"
#include "runtime/render/GpuCanvas.h"
#include "runtime/render/Painter.h"

#include <optional>
#include <string>

/// The game's window: the logical screen, as large as fits, between black bars.
class Window {
public:
    /// Throws std::runtime_error when there is no display. The desktop shows `icon` for it, when there is one.
    Window(const std::string& title, const std::optional<Bitmap>& icon);

    /// Shows `list`, painting no more than has changed. It is left with some other contents.
    void show(DrawList& list);
    /// Makes the next show() paint everything.
    void invalidate() { myStale = true; }
    /// For when the GPU has lost its textures.
    void forgetTextures();
    /// Brings it in front of other windows, and back from being minimised.
    void raise();

    /// From the coordinates of a mouse event to logical pixels.
    Point toLogical(int x, int y) const;
    void setHandCursor(bool hand);

private:
    void open(const std::string& title);
    void paintInSoftware(const DrawList& list, const Rect& changed);

    Surface myIcon; ///< given again each time the window is opened
    Owned<SDL_Window, SDL_DestroyWindow> myWindow;
    std::unique_ptr<GpuCanvas> myGpu;
    std::optional<Painter> myPainter{std::in_place}; ///< after the GPU, whose textures it holds
    Owned<SDL_Cursor, SDL_FreeCursor> myHandCursor;
    DrawList myShown;
    bool myStale = true;
    bool myHand = false;
    bool myShownOnce = false;
};
