#pragma once

#include "runtime/platform/Sdl.h"
#include "runtime/render/Canvas.h"

#include <vector>

/// Draws through an accelerated SDL renderer.
class GpuCanvas : public Canvas {
public:
    using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;

    /// Null when the machine has no renderer that can do all that the game needs.
    static std::unique_ptr<GpuCanvas> open(SDL_Window& window);
    explicit GpuCanvas(SDL_Renderer* renderer) : myRenderer(renderer) {}

    /// Whether the driver only imitates a GPU, on the processor.
    bool imitated() const;

    PixelRect size() const;
    void beginFrame();
    void endFrame();

    void draw(const Bitmap& bitmap, const Matrix& placement, const Look& look, const PixelRect& clip) override;
    void beginSheet(const PixelRect& area) override;
    void endSheet(double alpha) override;

private:
    struct Sheet {
        Texture texture; ///< as large as the window, and kept for the next frame
        PixelRect area;
    };

    Texture createTexture(int access, int width, int height) const;
    Texture upload(const Bitmap& bitmap) const;
    void drawQuad(SDL_Texture* texture, const Rect& quad, const Matrix& placement, SDL_Color colour) const;
    void setClip(const PixelRect& clip) const;
    void selectTarget() const;

    Owned<SDL_Renderer, SDL_DestroyRenderer> myRenderer;
    std::vector<Sheet> mySheets;
    std::size_t myOpenSheets = 0;
    PixelRect mySheetSize;
};
