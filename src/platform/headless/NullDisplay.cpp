/*
 * Gives out texture ids and remembers only each texture's size, dropping the pixels. Ids count
 * upwards from one counter, so a destroyed texture's id is not handed out again.
 */
#include "platform/headless/NullDisplay.h"

namespace quill {

TextureId NullDisplay::CreateTexture(const Image& image, bool) {
    const TextureId id = _next++;
    _textures[id] = {image.width, image.height};
    return id;
}

TextureId NullDisplay::CreateClearTexture(int width, int height) {
    const TextureId id = _next++;
    _textures[id] = {width, height};
    return id;
}

void NullDisplay::UpdateTexture(TextureId, int, int, const Image&) {}

// The result is zeroed and matches the current drawable size: 2 by 3 pixels give 24 bytes.
Image NullDisplay::ReadPixels() {
    Image image;
    image.width = _size.x;
    image.height = _size.y;
    image.pixels.assign(static_cast<std::size_t>(_size.x) * static_cast<std::size_t>(_size.y) * 4, 0);
    return image;
}

} // namespace quill
