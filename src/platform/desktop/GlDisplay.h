#pragma once

#include "engine/ports/IDisplay.h"
#include "platform/desktop/GlSpriteProgram.h"

#include <cstdint>
#include <unordered_map>

namespace quill {

class SdlWindow;

/// Draws the engine's frames into an `SdlWindow` with OpenGL ES 3: one dynamic vertex buffer per frame,
/// premultiplied alpha, and the stencil buffer for sprite masks. Texture coordinate (0, 0) is the
/// image's top-left pixel. The window must outlive the display.
class GlDisplay final : public IDisplay {
public:
    explicit GlDisplay(SdlWindow& window);
    ~GlDisplay() override;
    GlDisplay(const GlDisplay&) = delete;
    GlDisplay& operator=(const GlDisplay&) = delete;

    glm::ivec2 DrawableSize() const override;
    float PixelDensity() const override;
    glm::ivec4 SafeArea() const override;

    TextureId CreateTexture(const Image& image, bool mipmaps) override;
    /// Cleared through a framebuffer of its own: no picture crosses to the driver.
    TextureId CreateClearTexture(int width, int height) override;
    void UpdateTexture(TextureId texture, int x, int y, const Image& region) override;
    void DestroyTexture(TextureId texture) override;

    void Render(const DrawList& frame) override;
    void Present() override;

    /// Reads the back buffer, so call it after `Render` and before `Present`.
    Image ReadPixels() override;
    /// The same into `into`, reusing its storage when the size has not changed.
    void ReadPixels(Image& into);

private:
    struct Texture {
        unsigned int name = 0;
        int width = 0;
        int height = 0;
        bool mipmaps = false;
    };

    void UploadVertices(const DrawList& frame);
    void ReserveQuadIndices(std::uint32_t quadCount);
    void RenderPass(const DrawPass& pass);
    unsigned int TextureName(TextureId texture) const;

    SdlWindow& _window;
    GlSpriteProgram _program;
    unsigned int _vertexArray = 0;
    unsigned int _vertexBuffer = 0;
    unsigned int _indexBuffer = 0;
    std::uint32_t _indexedQuads = 0;
    unsigned int _whiteTexture = 0; // stands in for NO_TEXTURE, so untextured quads take the vertex colour
    std::unordered_map<TextureId, Texture> _textures;
};

} // namespace quill
