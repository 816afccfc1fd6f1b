#pragma once

#include "engine/content/ContentStore.h"
#include "engine/core/Log.h"
#include "engine/ports/IDisplay.h"
#include "engine/ports/IImageCodec.h"
#include "engine/render/Sprite.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace quill {

/// Sprites by name, "<atlas>/<name>", from the baked atlases. An atlas's description is read on first
/// use, and each of its pages is decoded and uploaded only when one of its sprites is first asked for,
/// so a scene pays only for the pages it shows. No pixels are kept once uploaded.
class SpriteStore {
public:
    SpriteStore(ContentStore& content, IDisplay& display, IImageCodec& codec, Log& log);
    ~SpriteStore();
    SpriteStore(const SpriteStore&) = delete;
    SpriteStore& operator=(const SpriteStore&) = delete;

    /// The sprite, or null when no atlas has it or its page cannot be read.
    const Sprite* Find(std::string_view name);
    /// Whether an atlas names the sprite; only the atlas's description is read, none of its pages.
    bool Has(std::string_view name);
    /// A one-pixel white sprite, for flat rectangles.
    const Sprite& White();

    /// The screen the art is drawn for, in pixels.
    static constexpr glm::vec2 REFERENCE_CANVAS_PIXELS{1080.0f, 1920.0f};
    /// Fits the pages to a canvas of this many drawable pixels. On a canvas at most half the reference
    /// size every sprite is drawn at half its pixels or less, so its page's top level would only be
    /// sampled down: a page with baked levels is then uploaded from its second level, a quarter of the
    /// memory and of the upload, with the same look. Pages already uploaded are uploaded again when the
    /// choice changes.
    void FitToCanvas(glm::ivec2 canvasPixels);

private:
    struct Page {
        std::string file; // inside the content folder
        bool mipmaps = true;
        bool tried = false;
        TextureId texture = NO_TEXTURE;
        std::vector<Sprite*> sprites; // whose uv and texture the upload fills in
        std::vector<glm::vec4> rects; // each sprite's x, y, width, height in pixels
    };
    struct Entry {
        std::unique_ptr<Sprite> sprite;
        Page* page = nullptr;
    };

    void LoadAtlas(const std::string& atlas);
    void UnloadPage(Page& page);
    void LoadPage(Page& page);

    ContentStore& _content;
    IDisplay& _display;
    IImageCodec& _codec;
    Log& _log;
    std::map<std::string, Entry, std::less<>> _sprites;
    /// Baked levels left out at the top of each page: 0 or 1.
    int _skippedLevels = 0;
    std::map<std::string, bool, std::less<>> _atlases; // read, or failed once
    std::vector<std::unique_ptr<Page>> _pages;
    std::vector<TextureId> _textures;
    std::unique_ptr<Sprite> _white;
};

} // namespace quill
