#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Image.h"

#include <glm/glm.hpp>
#include <optional>
#include <vector>

namespace quill {

class IDisplay;
class Log;

/// Packs glyph bitmaps into square texture pages, row by row. A page keeps every glyph it was given for
/// as long as the atlas lives, so a laid-out text never points at pixels that were reused; when no page
/// has room, another is opened. The display must outlive the atlas.
class GlyphAtlas {
public:
    /// Pixels on each side: the game's texts fit one page (at 1024 a level opens a second, and its draw
    /// calls grow by the texts that straddle the two).
    static constexpr int DEFAULT_PAGE_SIZE = 2048;

    /// Where a bitmap landed: its page and its rectangle there (left, top, right, bottom, v = 0 at the top).
    struct Slot {
        TextureId texture = NO_TEXTURE;
        glm::vec4 uv{0.0f};
    };

    GlyphAtlas(IDisplay& display, Log& log, int pageSize = DEFAULT_PAGE_SIZE);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    /// Uploads the bitmap; nothing when it is empty or larger than a page.
    std::optional<Slot> Add(const Image& bitmap);

    std::size_t PageCount() const { return _pages.size(); }

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int nextX = 0;
    };
    struct Page {
        TextureId texture = NO_TEXTURE;
        std::vector<Shelf> shelves;
        int nextY = 0;
    };

    std::optional<glm::ivec2> Place(Page& page, glm::ivec2 size) const;
    Page& OpenPage();

    IDisplay& _display;
    Log& _log;
    int _pageSize;
    std::vector<Page> _pages;
};

} // namespace quill
