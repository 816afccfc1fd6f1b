/*
 * Records what a renderer asks of a display so that tests can read it back from public members.
 * Creating a texture stores its image under a new id, updating it patches that stored copy and
 * logs the rectangle, and destroying it drops the pixels but logs the id. An update is therefore
 * only accepted between the creation and the destruction of its texture.
 */
#pragma once

#include "engine/ports/IDisplay.h"

#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

namespace quill::testkit {

/// A display that draws nothing and keeps what it was given: every live texture's pixels (updated in
/// place), each upload, and the last frame.
class FakeDisplay : public IDisplay {
public:
    struct Upload {
        TextureId texture = NO_TEXTURE;
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    glm::ivec2 DrawableSize() const override { return drawableSize; }
    float PixelDensity() const override { return pixelDensity; }
    // Worked out on each call, so without an override it follows later changes of drawableSize:
    // {0, 0, 1080, 1920} at first.
    glm::ivec4 SafeArea() const override { return safeArea.value_or(glm::ivec4{0, 0, drawableSize}); }

    TextureId CreateTexture(const Image& image, bool mipmaps) override {
        // Ids only count up, so a destroyed texture's id is not handed out again.
        const TextureId id = ++_lastId;
        textures[id] = image;
        mipmapped[id] = mipmaps;
        ++created;
        return id;
    }
    void UpdateTexture(TextureId texture, int x, int y, const Image& region) override {
        const auto found = textures.find(texture);
        if (found == textures.end()) {
            throw std::logic_error("UpdateTexture on a texture that does not exist");
        }
        Image& target = found->second;
        // Touching the edge is allowed: a region 4 wide fits a texture 64 wide at x = 60 and
        // throws at x = 61.
        if (x < 0 || y < 0 || x + region.width > target.width || y + region.height > target.height) {
            throw std::logic_error("UpdateTexture outside the texture");
        }
        // Copied row by row, four bytes a pixel, because the rows of region and target differ in
        // length.
        for (int row = 0; row < region.height; ++row) {
            std::copy_n(region.At(0, row), static_cast<std::size_t>(region.width) * 4, target.At(x, y + row));
        }
        uploads.push_back(Upload{texture, x, y, region.width, region.height});
    }
    void DestroyTexture(TextureId texture) override {
        textures.erase(texture);
        destroyed.push_back(texture);
    }

    void Render(const DrawList& frame) override { lastFrame = frame; }
    void Present() override { ++presents; }
    Image ReadPixels() override { return Image{drawableSize.x, drawableSize.y, {}}; }

    bool Exists(TextureId texture) const { return textures.contains(texture); }

    glm::ivec2 drawableSize{1080, 1920};
    float pixelDensity = 1.0f;
    std::optional<glm::ivec4> safeArea;

    std::map<TextureId, Image> textures;
    std::map<TextureId, bool> mipmapped;
    std::vector<Upload> uploads;
    std::vector<TextureId> destroyed;
    int created = 0;
    DrawList lastFrame;
    int presents = 0;

private:
    TextureId _lastId = NO_TEXTURE;
};

} // namespace quill::testkit
