#pragma once

#include "engine/ports/IDisplay.h"

#include <map>

namespace quill {

/// A display that draws nothing and shows nothing: it keeps its textures' sizes and counts the frames
/// presented. Tests that want a frame's draw list ask the engine for it.
class NullDisplay final : public IDisplay {
public:
    explicit NullDisplay(glm::ivec2 drawableSize) : _size(drawableSize) {}

    void SetDrawableSize(glm::ivec2 size) { _size = size; }
    void SetSafeArea(glm::ivec4 safeArea) { _safeArea = safeArea; }

    glm::ivec2 DrawableSize() const override { return _size; }
    float PixelDensity() const override { return 1.0f; }
    glm::ivec4 SafeArea() const override { return _safeArea.value_or(glm::ivec4{0, 0, _size.x, _size.y}); }

    TextureId CreateTexture(const Image& image, bool mipmaps) override;
    TextureId CreateClearTexture(int width, int height) override;
    void UpdateTexture(TextureId texture, int x, int y, const Image& region) override;
    void DestroyTexture(TextureId texture) override { _textures.erase(texture); }

    bool ShowsFrames() const override { return false; }
    void Render(const DrawList&) override {}
    void Present() override { ++_presented; }
    Image ReadPixels() override;

    int PresentedFrames() const { return _presented; }
    std::size_t LiveTextures() const { return _textures.size(); }

private:
    glm::ivec2 _size;
    std::optional<glm::ivec4> _safeArea;
    std::map<TextureId, glm::ivec2> _textures;
    TextureId _next = 1;
    int _presented = 0;
};

} // namespace quill
