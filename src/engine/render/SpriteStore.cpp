/*
 * Loads sprites in two stages. The first lookup in an atlas reads its JSON and creates a Sprite
 * for each entry, still without a texture; the first Find of a sprite on a page decodes and
 * uploads that page and fills in texture and uv for the sprites on it. Callers hold plain pointers
 * to these Sprites, so reloading a page updates the same objects in place. _textures lists the
 * textures that are alive, for the destructor to release through the display, which must therefore
 * outlive the store.
 */
#include "engine/render/SpriteStore.h"

#include "engine/content/Record.h"

namespace quill {

namespace {

struct AtlasSpriteRecord {
    // Index into the atlas's pages, counted from 0; LoadAtlas throws when it is out of range.
    int page = 0;
    // x, y, width and height in the full page's pixels; LoadAtlas throws unless there are exactly
    // four numbers.
    std::vector<int> rect;
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec4 border{0.0f};
    float pixelsPerUnit = 100.0f;
};
BOOST_DESCRIBE_STRUCT(AtlasSpriteRecord, (), (page, rect, pivot, border, pixelsPerUnit))

struct AtlasRecord {
    std::vector<std::string> pages;
    float pixelsPerUnit = 100.0f;
    bool mipmaps = true;
    std::map<std::string, AtlasSpriteRecord> sprites;
};
BOOST_DESCRIBE_STRUCT(AtlasRecord, (), (pages, pixelsPerUnit, mipmaps, sprites))

} // namespace

SpriteStore::SpriteStore(ContentStore& content, IDisplay& display, IImageCodec& codec, Log& log)
    : _content(content), _display(display), _codec(codec), _log(log) {}

SpriteStore::~SpriteStore() {
    for (const TextureId texture : _textures) {
        _display.DestroyTexture(texture);
    }
}

bool SpriteStore::Has(std::string_view name) {
    if (_sprites.contains(name)) {
        return true;
    }
    // The name ui/button belongs to the atlas ui; a name without a slash is taken whole as the
    // atlas name.
    const std::string atlas{name.substr(0, name.find('/'))};
    if (_atlases.contains(atlas)) {
        return false;
    }
    LoadAtlas(atlas);
    return _sprites.contains(name);
}

const Sprite* SpriteStore::Find(std::string_view name) {
    auto found = _sprites.find(name);
    if (found == _sprites.end()) {
        if (!Has(name)) {
            return nullptr;
        }
        found = _sprites.find(name);
    }
    Page& page = *found->second.page;
    if (!page.tried) {
        LoadPage(page);
    }
    return page.texture != NO_TEXTURE ? found->second.sprite.get() : nullptr;
}

const Sprite& SpriteStore::White() {
    if (!_white) {
        Image pixel{1, 1, {255, 255, 255, 255}};
        _white = std::make_unique<Sprite>();
        _white->name = "white";
        _white->texture = _display.CreateTexture(pixel, false);
        _white->pixelSize = {1.0f, 1.0f};
        _white->pixelsPerUnit = 1.0f;
        _white->uv = {0.25f, 0.25f, 0.75f, 0.75f};
        _textures.push_back(_white->texture);
    }
    return *_white;
}

void SpriteStore::LoadAtlas(const std::string& atlas) {
    // Entered before anything is read, so an atlas whose file is absent or whose record throws is
    // not tried a second time.
    _atlases[atlas] = false;
    const std::string file = "art/" + atlas + ".json";
    if (!_content.Exists(file)) {
        return;
    }
    const AtlasRecord record = ReadRecord<AtlasRecord>(_content.Read(file), file);
    std::vector<Page*> pages;
    for (const std::string& page : record.pages) {
        // Each Page is allocated on its own because entries keep its address while _pages goes on
        // growing.
        _pages.push_back(std::make_unique<Page>());
        _pages.back()->file = "art/" + page;
        _pages.back()->mipmaps = record.mipmaps;
        pages.push_back(_pages.back().get());
    }
    for (const auto& [name, entry] : record.sprites) {
        if (entry.page < 0 || entry.page >= static_cast<int>(pages.size()) || entry.rect.size() != 4) {
            throw ContentError(fmt::format("{}: sprites.{} has no valid page and rect", file, name));
        }
        Page& page = *pages[static_cast<std::size_t>(entry.page)];
        auto sprite = std::make_unique<Sprite>();
        sprite->name = name;
        sprite->pixelSize = {static_cast<float>(entry.rect[2]), static_cast<float>(entry.rect[3])};
        sprite->pivot = entry.pivot;
        sprite->border = entry.border;
        sprite->pixelsPerUnit = entry.pixelsPerUnit;
        // sprites and rects run in parallel and LoadPage pairs them by index, so both must be
        // filled in the same step.
        page.sprites.push_back(sprite.get());
        page.rects.emplace_back(entry.rect[0], entry.rect[1], entry.rect[2], entry.rect[3]);
        // The key is the name just as the JSON gives it, so it must already carry the atlas prefix
        // that callers ask with.
        _sprites[name] = Entry{std::move(sprite), &page};
    }
    _atlases[atlas] = true;
}

void SpriteStore::FitToCanvas(glm::ivec2 canvasPixels) {
    // Both sides have to qualify: 540 by 960 counts as half, 541 by 960 does not.
    const bool half = static_cast<float>(canvasPixels.x) <= REFERENCE_CANVAS_PIXELS.x / 2.0f &&
                      static_cast<float>(canvasPixels.y) <= REFERENCE_CANVAS_PIXELS.y / 2.0f;
    const int skipped = half ? 1 : 0;
    if (skipped == _skippedLevels) {
        return;
    }
    _skippedLevels = skipped;
    for (const std::unique_ptr<Page>& page : _pages) {
        // Pages without a texture are passed over; one not yet asked for picks up the new level
        // count when it loads.
        if (page->texture != NO_TEXTURE) {
            UnloadPage(*page);
            LoadPage(*page);
        }
    }
}

void SpriteStore::UnloadPage(Page& page) {
    _display.DestroyTexture(page.texture);
    // The id is gone from the display, so leaving it in the list would make the destructor destroy
    // it twice.
    std::erase(_textures, page.texture);
    page.texture = NO_TEXTURE;
    for (Sprite* sprite : page.sprites) {
        sprite->texture = NO_TEXTURE;
    }
}

void SpriteStore::LoadPage(Page& page) {
    // Set before decoding, so Find does not decode and log an unreadable page again.
    page.tried = true;
    const int leaveOut = page.mipmaps ? _skippedLevels : 0;
    std::optional<Image> image = _codec.LoadWithoutLargestLevels(_content.PathOf(page.file), leaveOut);
    if (!image) {
        _log.Error("Cannot read the atlas page {}", page.file);
        return;
    }
    // A codec that read the levels anyway: they are dropped here.
    while (image->levelsLeftOut < leaveOut && !image->mipmaps.empty()) {
        // The next smaller level becomes the main picture. If the levels run out early,
        // levelsLeftOut still holds the number really dropped, and the full size below is worked
        // out from that.
        image->pixels = std::move(image->mipmaps.front());
        image->mipmaps.erase(image->mipmaps.begin());
        image->width = PackedImage::LevelSide(image->width, 1);
        image->height = PackedImage::LevelSide(image->height, 1);
        ++image->levelsLeftOut;
    }
    // The sprites' rectangles are in the full picture's pixels, whichever level is uploaded.
    const glm::vec2 size{static_cast<float>(image->width << image->levelsLeftOut),
                         static_cast<float>(image->height << image->levelsLeftOut)};
    page.texture = _display.CreateTexture(*image, page.mipmaps);
    _textures.push_back(page.texture);
    for (std::size_t i = 0; i < page.sprites.size(); ++i) {
        const glm::vec4& rect = page.rects[i];
        page.sprites[i]->texture = page.texture;
        // For a 2048 pixel page uploaded at 1024 with one level left out, size is 1024 << 1 =
        // 2048, so a rect at x 512 with width 256 gets u from 0.25 to 0.375.
        page.sprites[i]->uv = {rect.x / size.x, rect.y / size.y, (rect.x + rect.z) / size.x,
                               (rect.y + rect.w) / size.y};
    }
}

} // namespace quill
