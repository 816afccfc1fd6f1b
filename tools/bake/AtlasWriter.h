#pragma once

#include "AtlasPacker.h"
#include "AtlasSettings.h"
#include "Diagnostics.h"
#include "Image.h"

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace quill::bake {

struct RenderedSprite {
    std::string name; // within the atlas, forward slashes, no extension
    std::filesystem::path source;
    Image image;
};

/// Lays an atlas's rendered sprites out on pages and writes the pages and the atlas's description.
class AtlasWriter {
public:
    explicit AtlasWriter(PackSettings packing) : _packing(packing) {}

    /// Writes the packed pages `<atlas>.qpx` (or `<atlas>_0.qpx`, ... when one page is not enough) and
    /// `<atlas>.json` into `folder`, and returns the names of the files written; nothing when a sprite
    /// cannot be laid out.
    std::optional<std::vector<std::string>>
    Write(const std::string& atlas, std::span<const RenderedSprite> sprites, const AtlasSettings& settings,
          const std::filesystem::path& file, const std::filesystem::path& folder,
          Diagnostics& diagnostics) const;

private:
    PackSettings _packing;
};

} // namespace quill::bake
