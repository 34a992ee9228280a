/*
 * Turns each draw into one or two textured quads, blended as source + destination * (1 - source
 * alpha). A bitmap's textures are made at its first draw and kept with the bitmap. Sheets are
 * window-sized target textures used as a stack: beginSheet() directs drawing to the next one, and
 * endSheet() lays it on whatever lies beneath. beginFrame() has to come first, because it sets the
 * size that new sheets get.
 */
#include "runtime/render/GpuCanvas.h"

#include "runtime/render/Bitmap.h"

#include <string_view>
#include <utility>

namespace {

struct Textures : Bitmap::Upload {
    GpuCanvas::Texture picture;
    GpuCanvas::Texture silhouette; ///< white where the picture is drawn; made when it is first tinted
};

// With premultiplied colours one blend mode serves all: a vertex alpha of 0 adds light and covers nothing.
SDL_BlendMode premultiplied() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// `brightness` scales the colour and `cover` becomes the alpha, independently of each other. White
// at brightness 0.6 and cover 0.8 gives 153, 153, 153, 204.
SDL_Color vertexColour(Rgb colour, double brightness, double cover) {
    const auto byte = [](double value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0, 255.0))); };
    return {byte((colour >> 16 & 0xff) * brightness), byte((colour >> 8 & 0xff) * brightness),
            byte((colour & 0xff) * brightness), byte(255 * cover)};
}

Bitmap silhouetteOf(const Bitmap& bitmap) {
    Bitmap white(bitmap.width(), bitmap.height());
    // Copying the alpha into all four channels gives premultiplied white: alpha 0x80 becomes
    // 0x80808080. The single pass relies on the rows following one another without gaps.
    std::transform(bitmap.row(0), bitmap.row(bitmap.height()), white.row(0),
                   [](std::uint32_t pixel) { return (pixel >> 24) * 0x01010101; });
    return white;
}

} // namespace

std::unique_ptr<GpuCanvas> GpuCanvas::open(SDL_Window& window) {
    SDL_Renderer* renderer = SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer)
        return nullptr;
    // The canvas owns the renderer from here on, so it is destroyed if the next step fails.
    // Setting the blend mode is also the test of whether the renderer supports it.
    auto canvas = std::make_unique<GpuCanvas>(renderer);
    return SDL_SetRenderDrawBlendMode(renderer, premultiplied()) == 0 ? std::move(canvas) : nullptr;
}

bool GpuCanvas::imitated() const {
    SDL_RendererInfo info;
    // The name check comes first because glGetString only means something when SDL draws through
    // OpenGL; the prefix also matches the OpenGL ES renderers.
    if (SDL_GetRendererInfo(myRenderer.get(), &info) != 0 || !std::string_view(info.name).starts_with("opengl"))
        return false;
    constexpr unsigned RENDERER_NAME = 0x1f01; // GL_RENDERER
    const auto getString = reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
    const char* name = getString ? getString(RENDERER_NAME) : nullptr;
    return name && (std::string_view(name).starts_with("llvmpipe") || std::string_view(name).starts_with("softpipe"));
}

PixelRect GpuCanvas::size() const {
    PixelRect all;
    SDL_GetRendererOutputSize(myRenderer.get(), &all.right, &all.bottom);
    return all;
}

void GpuCanvas::beginFrame() {
    // Sheets are as large as the output, so a change of size drops them all and beginSheet() makes
    // new ones on demand.
    if (std::exchange(mySheetSize, size()) != size())
        mySheets.clear();
    SDL_SetRenderDrawColor(myRenderer.get(), 0, 0, 0, 255);
    SDL_RenderClear(myRenderer.get());
}

void GpuCanvas::endFrame() {
    SDL_RenderPresent(myRenderer.get());
}

void GpuCanvas::draw(const Bitmap& bitmap, const Matrix& placement, const Look& look, const PixelRect& clip) {
    if (!bitmap.upload)
        bitmap.upload = std::make_unique<Textures>();
    auto& textures = static_cast<Textures&>(*bitmap.upload);
    if (!textures.picture)
        textures.picture = upload(bitmap);
    // The silhouette costs a second texture, so pictures that are never tinted go without.
    if (look.tint > 0 && !textures.silhouette)
        textures.silhouette = upload(silhouetteOf(bitmap));

    const Rect quad = {0, 0, static_cast<double>(bitmap.width()), static_cast<double>(bitmap.height())};
    setClip(clip);
    // Tinting splits the light between two quads. With alpha 0.8 and tint 0.25 the picture gets
    // brightness 0.6 and cover 0.8, then the silhouette adds the tint colour at 0.2 with cover 0,
    // so what lies beneath is dimmed only once.
    drawQuad(textures.picture.get(), quad, placement,
             vertexColour(look.colour, look.alpha * (1 - look.tint), look.additive ? 0 : look.alpha));
    if (look.tint > 0)
        drawQuad(textures.silhouette.get(), quad, placement, vertexColour(look.tintColour, look.alpha * look.tint, 0));
}

void GpuCanvas::beginSheet(const PixelRect& area) {
    // Textures of closed sheets stay in the list, so one is created only when sheets nest deeper
    // than before.
    if (myOpenSheets == mySheets.size())
        mySheets.push_back({createTexture(SDL_TEXTUREACCESS_TARGET, mySheetSize.width(), mySheetSize.height())});
    mySheets[myOpenSheets++].area = area;
    selectTarget();
    // A reused texture still holds its last contents, so it is cleared to transparent.
    SDL_SetRenderDrawColor(myRenderer.get(), 0, 0, 0, 0);
    SDL_RenderClear(myRenderer.get());
}

void GpuCanvas::endSheet(double alpha) {
    // Only the count goes down, so selectTarget() picks the target beneath while this sheet's
    // texture remains available to draw.
    const Sheet& sheet = mySheets[--myOpenSheets];
    selectTarget();
    // Set after the switch of target, since that changes SDL's clip as well.
    setClip(sheet.area);
    const Rect quad = {0, 0, static_cast<double>(mySheetSize.width()), static_cast<double>(mySheetSize.height())};
    // The sheet is already premultiplied, so colour and cover both take `alpha`; 0.5 makes all
    // four channels 128.
    drawQuad(sheet.texture.get(), quad, {}, vertexColour(0xffffff, alpha, alpha));
}

GpuCanvas::Texture GpuCanvas::createTexture(int access, int width, int height) const {
    Texture texture(SDL_CreateTexture(myRenderer.get(), SDL_PIXELFORMAT_ARGB8888, access, width, height));
    SDL_SetTextureBlendMode(texture.get(), premultiplied());
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

GpuCanvas::Texture GpuCanvas::upload(const Bitmap& bitmap) const {
    Texture texture = createTexture(SDL_TEXTUREACCESS_STATIC, bitmap.width(), bitmap.height());
    SDL_UpdateTexture(texture.get(), nullptr, bitmap.row(0), bitmap.width() * 4);
    return texture;
}

void GpuCanvas::drawQuad(SDL_Texture* texture, const Rect& quad, const Matrix& placement, SDL_Color colour) const {
    constexpr SDL_FPoint CORNERS[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    constexpr int TRIANGLES[] = {0, 1, 2, 0, 2, 3};
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        // The corners are placed here and double as texture coordinates, so rotation and skew need
        // nothing further.
        const Point at = placement.apply(Point{CORNERS[i].x * quad.width, CORNERS[i].y * quad.height});
        vertices[i] = {{static_cast<float>(at.x), static_cast<float>(at.y)}, colour, CORNERS[i]};
    }
    // A texture that could not be made is skipped, because SDL would fill the quad with plain
    // colour if given null.
    if (texture)
        SDL_RenderGeometry(myRenderer.get(), texture, vertices, 4, TRIANGLES, 6);
}

void GpuCanvas::setClip(const PixelRect& clip) const {
    const SDL_Rect rect = {clip.left, clip.top, clip.width(), clip.height()};
    SDL_RenderSetClipRect(myRenderer.get(), &rect);
}

void GpuCanvas::selectTarget() const {
    SDL_SetRenderTarget(myRenderer.get(), myOpenSheets > 0 ? mySheets[myOpenSheets - 1].texture.get() : nullptr);
}
