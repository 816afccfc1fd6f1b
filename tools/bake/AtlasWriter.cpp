/*
 * Checks an atlas's sprites, packs them, copies their pixels onto blank pages and saves the pages,
 * followed by a JSON description of them. Sprites, sizes and placements share one index order,
 * which ties each packed cell back to its sprite. The whole list is checked before packing starts,
 * and nothing is written to disk until the layout has succeeded.
 */
#include "AtlasWriter.h"

#include "engine/render/Image.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>

#include <fmt/format.h>

namespace quill::bake {

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

constexpr int JSON_INDENT = 2;

// Whole numbers are written as integers, so that a `100` read from sprites.json comes out as `100`.
Json Number(double value) {
    constexpr double LARGEST_EXACT_INTEGER = 9007199254740992.0; // 2^53
    // The magnitude is tested before the cast, since converting a double outside the range of long
    // long is undefined. 100.0 becomes 100, while 0.5 differs from its truncated value and stays a
    // double.
    if (std::trunc(value) == value && std::abs(value) < LARGEST_EXACT_INTEGER) {
        return static_cast<long long>(value);
    }
    return value;
}

// The ring around the sprite repeats its edge pixels, so that filtering near the edge never reaches
// the transparent gap between sprites, at any mipmap level the padding allows.
void Blit(const Image& sprite, Image& page, Placement at, int extrusion) {
    // Coordinates count from the sprite's own corner. With a width of 10 and an extrusion of 1, x
    // runs from -1 to 10 and sourceX is held to 0 to 9, so columns 0 and 9 are each drawn twice.
    // The sprite needs at least one pixel each way, or the clamp bounds would cross; CheckLayout
    // sees to that.
    for (int y = -extrusion; y < sprite.height + extrusion; ++y) {
        const int sourceY = std::clamp(y, 0, sprite.height - 1);
        for (int x = -extrusion; x < sprite.width + extrusion; ++x) {
            const int sourceX = std::clamp(x, 0, sprite.width - 1);
            std::memcpy(page.Pixel(at.x + x, at.y + y), sprite.Pixel(sourceX, sourceY), Image::CHANNELS);
        }
    }
}

bool CheckLayout(const RenderedSprite& sprite, const SpriteSettings& settings, const AtlasPacker& packer,
                 const PackSettings& packing, const fs::path& file, Diagnostics& diagnostics) {
    // Fits accepts a size of zero, so empty images have to be refused separately.
    if (sprite.image.width == 0 || sprite.image.height == 0) {
        diagnostics.Error(sprite.source, "renders to no pixels; give the SVG a width and a height");
        return false;
    }
    // Pack throws on a size that fails this same test; asking first lets the message name the SVG.
    // With 2048 pixel pages and an extrusion of 1, the limit is 2048 - 2 = 2046 pixels a side.
    if (!packer.Fits({sprite.image.width, sprite.image.height})) {
        diagnostics.Error(sprite.source,
                          fmt::format("renders at {}x{} pixels, more than fits on a {}x{} page with {} px "
                                      "extrusion; lower its scale",
                                      sprite.image.width, sprite.image.height, packing.maxPageSize,
                                      packing.maxPageSize, packing.extrusion));
        return false;
    }
    const auto& [left, bottom, right, top] = settings.border;
    // Borders count baked pixels, so the image's size after scaling is what matters. Borders that
    // meet are allowed: 10 left and 10 right pass on a sprite 20 pixels wide.
    if (left + right > sprite.image.width || bottom + top > sprite.image.height) {
        diagnostics.Error(
            file,
            fmt::format("\"{}.border\": [{}, {}, {}, {}] is larger than the sprite's {}x{} pixels",
                        sprite.name, left, bottom, right, top, sprite.image.width, sprite.image.height));
        return false;
    }
    return true;
}

} // namespace

std::optional<std::vector<std::string>> AtlasWriter::Write(const std::string& atlas,
                                                           std::span<const RenderedSprite> sprites,
                                                           const AtlasSettings& settings,
                                                           const fs::path& file, const fs::path& folder,
                                                           Diagnostics& diagnostics) const {
    const AtlasPacker packer{_packing};
    bool laidOut = true;
    std::vector<RectSize> sizes;
    for (const RenderedSprite& sprite : sprites) {
        // CheckLayout stands left of the && so that it still runs after an earlier sprite has
        // failed, and each bad sprite is reported. at() throws for a name without an entry, so the
        // settings must have been read for these same sprites.
        laidOut =
            CheckLayout(sprite, settings.sprites.at(sprite.name), packer, _packing, file, diagnostics) &&
            laidOut;
        sizes.push_back({sprite.image.width, sprite.image.height});
    }
    if (!laidOut) {
        return std::nullopt;
    }
    const PackResult packed = packer.Pack(sizes);

    std::vector<Image> pages;
    for (const RectSize& page : packed.pages) {
        pages.push_back(Image::Blank(page.width, page.height));
    }
    Json spritesJson = Json::object();
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const RenderedSprite& sprite = sprites[i];
        const SpriteSettings& spriteSettings = settings.sprites.at(sprite.name);
        const Placement& at = packed.placements[i];
        Blit(sprite.image, pages[static_cast<std::size_t>(at.page)], at, _packing.extrusion);
        // Sprite "buttons/ok" of atlas "ui" gets the key "ui/buttons/ok". The packer has already
        // moved `at` past the extrusion, so the rect covers the sprite's own pixels without the
        // repeated ring.
        spritesJson[fmt::format("{}/{}", atlas, sprite.name)] = {
            {"page", at.page},
            {"rect", {at.x, at.y, sprite.image.width, sprite.image.height}},
            {"pivot", {Number(spriteSettings.pivot[0]), Number(spriteSettings.pivot[1])}},
            {"border", spriteSettings.border},
            {"pixelsPerUnit", Number(spriteSettings.pixelsPerUnit)},
        };
    }

    std::vector<std::string> pageNames;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        pageNames.push_back(pages.size() == 1 ? fmt::format("{}{}", atlas, PackedImage::EXTENSION)
                                              : fmt::format("{}_{}{}", atlas, i, PackedImage::EXTENSION));
    }
    // Catching here turns a failed save into an error of this atlas alone, and the caller can go
    // on with the next one.
    try {
        fs::create_directories(folder);
        for (std::size_t i = 0; i < pages.size(); ++i) {
            SavePacked(pages[i], folder / pageNames[i], settings.mipmaps);
        }
    } catch (const std::exception& error) {
        diagnostics.Error(file.parent_path(), error.what());
        return std::nullopt;
    }
    const Json description = {
        {"pages", pageNames},
        {"pixelsPerUnit", Number(settings.pixelsPerUnit)},
        {"mipmaps", settings.mipmaps},
        {"sprites", spritesJson},
    };
    const std::string descriptionName = fmt::format("{}.json", atlas);
    std::ofstream out{folder / descriptionName, std::ios::binary | std::ios::trunc};
    out << description.dump(JSON_INDENT) << '\n';
    // A stream that could not be opened is already in a failed state, so this test catches that
    // case too.
    if (!out) {
        diagnostics.Error(file.parent_path(),
                          fmt::format("cannot write {}", (folder / descriptionName).string()));
        return std::nullopt;
    }
    // The names are relative to `folder`; the caller records them so that its pruning keeps these
    // files.
    std::vector<std::string> written = pageNames;
    written.push_back(descriptionName);
    return written;
}

} // namespace quill::bake
