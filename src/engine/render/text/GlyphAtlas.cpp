/*
 * Packs bitmaps into pages made of shelves, which are rows of fixed height filled from left to
 * right. Add offers the bitmap to each page in the order they were opened, and Place picks a shelf
 * or starts a new one below the last; only when each page refuses is another opened. Space is
 * never given back, so a returned slot stays valid until the destructor destroys the pages.
 */
#include "engine/render/text/GlyphAtlas.h"

#include "engine/core/Log.h"
#include "engine/ports/IDisplay.h"

namespace quill {
namespace {

/// Clear pixels around every glyph, so that filtering never reads a neighbour.
constexpr int PADDING = 1;
/// A glyph joins a row at most this much taller than itself (as a fraction of its height), so short
/// glyphs do not waste the height of tall rows.
constexpr float ROW_SLACK = 0.25f;

} // namespace

GlyphAtlas::GlyphAtlas(IDisplay& display, Log& log, int pageSize)
    : _display(display), _log(log), _pageSize(pageSize) {}

GlyphAtlas::~GlyphAtlas() {
    for (const Page& page : _pages) {
        _display.DestroyTexture(page.texture);
    }
}

// Reserves the space as well as finding it: the shelf's nextX moves on, so each successful call
// must be followed by an upload to that spot.
std::optional<glm::ivec2> GlyphAtlas::Place(Page& page, glm::ivec2 size) const {
    const glm::ivec2 reserved = size + PADDING;
    Shelf* best = nullptr;
    for (Shelf& shelf : page.shelves) {
        const bool fits = shelf.height >= size.y && shelf.nextX + reserved.x <= _pageSize;
        // A glyph 20 px tall accepts shelves up to 20 * 1.25 + 1 = 26 px. The extra pixel gives
        // very small glyphs some slack, where a quarter of the height is less than one pixel.
        const bool snug =
            static_cast<float>(shelf.height) <= static_cast<float>(size.y) * (1.0f + ROW_SLACK) + 1.0f;
        if (fits && snug && (best == nullptr || shelf.height < best->height)) {
            best = &shelf;
        }
    }
    if (best == nullptr) {
        // Tests the room for a new shelf below the last one, and the width of a glyph placed at
        // its start.
        if (page.nextY + reserved.y > _pageSize || PADDING + reserved.x > _pageSize) {
            return std::nullopt;
        }
        page.shelves.push_back(Shelf{.y = page.nextY, .height = size.y, .nextX = PADDING});
        page.nextY += reserved.y;
        best = &page.shelves.back();
    }
    const glm::ivec2 at{best->nextX, best->y};
    best->nextX += reserved.x;
    return at;
}

GlyphAtlas::Page& GlyphAtlas::OpenPage() {
    Page page;
    page.texture = _display.CreateClearTexture(_pageSize, _pageSize);
    page.nextY = PADDING;
    _pages.push_back(std::move(page));
    // The first page is expected, so only further ones are logged.
    if (_pages.size() > 1) {
        _log.Info("Glyph atlas: page {} opened ({} px square)", _pages.size(), _pageSize);
    }
    return _pages.back();
}

std::optional<GlyphAtlas::Slot> GlyphAtlas::Add(const Image& bitmap) {
    const glm::ivec2 size{bitmap.width, bitmap.height};
    // Padding is counted on both sides because a fresh page starts at PADDING and reserves PADDING
    // after the glyph. What passes this test is therefore sure to fit an empty page.
    if (bitmap.IsEmpty() || size.x + 2 * PADDING > _pageSize || size.y + 2 * PADDING > _pageSize) {
        return std::nullopt;
    }
    Page* target = nullptr;
    std::optional<glm::ivec2> at;
    for (Page& page : _pages) {
        at = Place(page, size);
        if (at) {
            target = &page;
            break;
        }
    }
    if (target == nullptr) {
        // Taken after the loop, since opening a page can move the vector's elements and leave
        // older Page pointers dangling.
        target = &OpenPage();
        at = Place(*target, size);
    }
    _display.UpdateTexture(target->texture, at->x, at->y, bitmap);
    const float page = static_cast<float>(_pageSize);
    return Slot{
        .texture = target->texture,
        .uv = glm::vec4{static_cast<float>(at->x), static_cast<float>(at->y),
                        static_cast<float>(at->x + size.x), static_cast<float>(at->y + size.y)} /
              page,
    };
}

} // namespace quill
