#pragma once

#include <span>
#include <vector>

namespace quill::bake {

struct RectSize {
    int width = 0;
    int height = 0;

    bool operator==(const RectSize&) const = default;
};

/// Where a sprite's pixels landed: its page and the top-left corner of its rect there.
struct Placement {
    int page = 0;
    int x = 0;
    int y = 0;

    bool operator==(const Placement&) const = default;
};

struct PackSettings {
    int maxPageSize = 2048; // pixels, each side
    int padding = 2;        // transparent pixels between the extruded edges of two sprites
    int extrusion = 1;      // pixels by which each sprite's edge is repeated outward
};

struct PackResult {
    std::vector<Placement> placements; // in the order of the sizes given
    std::vector<RectSize> pages;
};

/// Packs sprite rects onto as few and as small pages as it can (max-rects, tallest first), leaving room
/// around each for extrusion and padding.
class AtlasPacker {
public:
    explicit AtlasPacker(PackSettings settings) : _settings(settings) {}

    /// Whether a rect of `size` fits on an empty page with its extrusion.
    bool Fits(RectSize size) const;

    /// Places every rect; each must fit on an empty page. The same sizes always give the same result.
    PackResult Pack(std::span<const RectSize> sizes) const;

private:
    PackSettings _settings;
};

} // namespace quill::bake
