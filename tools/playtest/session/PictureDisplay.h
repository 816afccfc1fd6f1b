#pragma once

#include "engine/ports/IDisplay.h"

#include <memory>

namespace quill {
class SdlWindow;
class GlDisplay;
} // namespace quill

namespace quillmoor::playtest {

/// An offscreen OpenGL ES 3 surface that keeps the game's textures but draws only when a picture is
/// asked for, so that a game on the virtual clock runs at headless speed between pictures.
/// Construction throws `std::runtime_error` when no offscreen display can be made.
class PictureDisplay final : public quill::IDisplay {
public:
    explicit PictureDisplay(glm::ivec2 sizeInPixels);
    ~PictureDisplay() override;
    PictureDisplay(const PictureDisplay&) = delete;
    PictureDisplay& operator=(const PictureDisplay&) = delete;

    glm::ivec2 DrawableSize() const override;
    float PixelDensity() const override;
    glm::ivec4 SafeArea() const override;

    quill::TextureId CreateTexture(const quill::Image& image, bool mipmaps) override;
    quill::TextureId CreateClearTexture(int width, int height) override;
    void UpdateTexture(quill::TextureId texture, int x, int y, const quill::Image& region) override;
    void DestroyTexture(quill::TextureId texture) override;

    /// Frames are not drawn as they pass; `Picture` draws the one asked for.
    void Render(const quill::DrawList& frame) override { (void)frame; }
    void Present() override {}
    quill::Image ReadPixels() override;

    /// Draws `frame` and reads it back, rows from the top, into an image kept for the next picture.
    const quill::Image& Picture(const quill::DrawList& frame);

private:
    std::unique_ptr<quill::SdlWindow> _window;
    std::unique_ptr<quill::GlDisplay> _display;
    quill::Image _picture;
};

} // namespace quillmoor::playtest
