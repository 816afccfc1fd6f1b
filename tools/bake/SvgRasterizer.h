#pragma once

#include "Diagnostics.h"
#include "Image.h"

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quill::bake {

struct RasterRequest {
    std::filesystem::path svg;
    double scale = 1.0; // times the SVG's own width and height
};

/// Renders SVG files to pictures with several rsvg-convert processes at once, refusing what this
/// rsvg-convert would silently leave out.
class SvgRasterizer {
public:
    /// `program` is run through the search path unless it holds a slash; `jobs` 0 means one per core.
    SvgRasterizer(std::string program, unsigned jobs);

    /// One picture per request, in order. A request that fails is reported, naming its SVG, and gives none.
    std::vector<std::optional<Image>> Rasterize(std::span<const RasterRequest> requests,
                                                Diagnostics& diagnostics) const;

    /// Why rsvg-convert cannot draw this SVG text as written, or nothing when it can.
    static std::optional<std::string> FindUnsupportedFeature(std::string_view svgText);

private:
    std::string _program;
    unsigned _jobs;
};

} // namespace quill::bake
