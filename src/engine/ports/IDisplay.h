#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Image.h"

#include <glm/glm.hpp>

namespace quill {

/// The surface the game draws on: a window on the desktop, an offscreen buffer in tests.
/// Sizes are in drawable pixels, which exceed window points on high-density screens.
class IDisplay {
public:
    virtual ~IDisplay() = default;

    virtual glm::ivec2 DrawableSize() const = 0;
    /// Drawable pixels per window point.
    virtual float PixelDensity() const = 0;
    /// The part of the drawable clear of notches and rounded corners: x, y from the bottom-left, width,
    /// height.
    virtual glm::ivec4 SafeArea() const = 0;

    /// Uploads RGBA pixels; the display premultiplies them unless the image says they are already. With
    /// `mipmaps` it uploads the image's baked levels, or makes them when it has none.
    virtual TextureId CreateTexture(const Image& image, bool mipmaps) = 0;
    /// A texture of transparent pixels, for atlases filled a piece at a time; a display may clear it where
    /// it lives instead of uploading a picture of zeros.
    virtual TextureId CreateClearTexture(int width, int height) {
        return CreateTexture(Image{.width = width,
                                   .height = height,
                                   .pixels = std::vector<std::uint8_t>(static_cast<std::size_t>(width) *
                                                                       static_cast<std::size_t>(height) * 4),
                                   .premultiplied = true},
                             false);
    }
    /// Replaces a region of a texture made with `CreateTexture`, for glyph atlases that grow.
    virtual void UpdateTexture(TextureId texture, int x, int y, const Image& region) = 0;
    virtual void DestroyTexture(TextureId texture) = 0;

    /// False for a display that shows nothing: the engine then hands it no draw list, and builds one
    /// only when asked for it.
    virtual bool ShowsFrames() const { return true; }
    virtual void Render(const DrawList& frame) = 0;
    virtual void Present() = 0;

    /// The last rendered frame, rows from the top, for screenshots and tests.
    virtual Image ReadPixels() = 0;
};

} // namespace quill
