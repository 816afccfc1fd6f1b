/*
 * Wraps a real GL display on an offscreen window and splits its work in two. Texture calls and
 * size queries go straight through, while drawing waits until `Picture` is called with a frame.
 * Textures must be kept up to date in between, because a frame drawn later may use ones made long
 * before it.
 */
#include "session/PictureDisplay.h"

#include "platform/desktop/GlDisplay.h"
#include "platform/desktop/SdlWindow.h"

namespace quillmoor::playtest {

PictureDisplay::PictureDisplay(glm::ivec2 sizeInPixels) {
    quill::WindowSettings settings;
    settings.sizeInPoints = sizeInPixels;
    settings.resizable = false;
    settings.offscreen = true;
    _window = std::make_unique<quill::SdlWindow>(settings);
    // The display is built on the window, so the window has to exist first.
    _display = std::make_unique<quill::GlDisplay>(*_window);
}

PictureDisplay::~PictureDisplay() {
    // The context goes with the window, so the textures go first.
    _display.reset();
    _window.reset();
}

glm::ivec2 PictureDisplay::DrawableSize() const {
    return _display->DrawableSize();
}
float PictureDisplay::PixelDensity() const {
    return _display->PixelDensity();
}
glm::ivec4 PictureDisplay::SafeArea() const {
    return _display->SafeArea();
}

quill::TextureId PictureDisplay::CreateClearTexture(int width, int height) {
    return _display->CreateClearTexture(width, height);
}

quill::TextureId PictureDisplay::CreateTexture(const quill::Image& image, bool mipmaps) {
    return _display->CreateTexture(image, mipmaps);
}
void PictureDisplay::UpdateTexture(quill::TextureId texture, int x, int y, const quill::Image& region) {
    _display->UpdateTexture(texture, x, y, region);
}
void PictureDisplay::DestroyTexture(quill::TextureId texture) {
    _display->DestroyTexture(texture);
}

quill::Image PictureDisplay::ReadPixels() {
    return _display->ReadPixels();
}

const quill::Image& PictureDisplay::Picture(const quill::DrawList& frame) {
    _display->Render(frame);
    // The pixels are read before `Present`, since OpenGL does not promise the back buffer's
    // contents after a swap. The next call overwrites the same image, so a caller that compares
    // two pictures must copy the first.
    _display->ReadPixels(_picture);
    _display->Present();
    return _picture;
}

} // namespace quillmoor::playtest
