#include "engine/render/SpriteStore.h"

#include "engine/content/Record.h"

namespace quill {

namespace {

struct AtlasSpriteRecord {
    int page = 0;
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

const Sprite* SpriteStore::Find(std::string_view name) {
    if (const auto found = _sprites.find(name); found != _sprites.end()) {
        return found->second.get();
    }
    const std::string atlas{name.substr(0, name.find('/'))};
    if (!_atlases.contains(atlas)) {
        LoadAtlas(atlas);
        if (const auto found = _sprites.find(name); found != _sprites.end()) {
            return found->second.get();
        }
    }
    return nullptr;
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
    _atlases[atlas] = false;
    const std::string file = "art/" + atlas + ".json";
    if (!_content.Exists(file)) {
        return;
    }
    const AtlasRecord record = ReadRecord<AtlasRecord>(_content.Read(file), file);
    std::vector<TextureId> pages;
    std::vector<glm::vec2> pageSizes;
    for (const std::string& page : record.pages) {
        std::optional<Image> image = _codec.Load(_content.PathOf("art/" + page));
        if (!image) {
            _log.Error("Cannot read the atlas page art/{}", page);
            return;
        }
        pageSizes.emplace_back(static_cast<float>(image->width), static_cast<float>(image->height));
        pages.push_back(_display.CreateTexture(*image, record.mipmaps));
        _textures.push_back(pages.back());
    }
    for (const auto& [name, entry] : record.sprites) {
        if (entry.page < 0 || entry.page >= static_cast<int>(pages.size()) || entry.rect.size() != 4) {
            throw ContentError(fmt::format("{}: sprites.{} has no valid page and rect", file, name));
        }
        const glm::vec2 pageSize = pageSizes[static_cast<std::size_t>(entry.page)];
        auto sprite = std::make_unique<Sprite>();
        sprite->name = name;
        sprite->texture = pages[static_cast<std::size_t>(entry.page)];
        const auto x = static_cast<float>(entry.rect[0]);
        const auto y = static_cast<float>(entry.rect[1]);
        const auto w = static_cast<float>(entry.rect[2]);
        const auto h = static_cast<float>(entry.rect[3]);
        sprite->uv = {x / pageSize.x, y / pageSize.y, (x + w) / pageSize.x, (y + h) / pageSize.y};
        sprite->pixelSize = {w, h};
        sprite->pivot = entry.pivot;
        sprite->border = entry.border;
        sprite->pixelsPerUnit = entry.pixelsPerUnit;
        _sprites[name] = std::move(sprite);
    }
    _atlases[atlas] = true;
}

} // namespace quill
