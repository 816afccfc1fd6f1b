#pragma once

#include "engine/render/Image.h"

#include <vector>

namespace quillmoor::playtest {

/// One picture of a sequence and its game time since the effect was started.
struct FilmFrame {
    int offsetMs = 0;
    quill::Image picture;
};

/// The frames scaled down by `shrink` in a grid of `columns`, in time order, each above a strip with its
/// time offset in milliseconds.
quill::Image ContactSheet(const std::vector<FilmFrame>& frames, int shrink, int columns);

} // namespace quillmoor::playtest
