/*
 * Finds a layer by linear search and returns its position, the first among duplicates, or nothing
 * when absent.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>

namespace quill {

std::optional<int> SortingLayers::IndexOf(std::string_view name) const {
    const auto found = std::find(_names.begin(), _names.end(), name);
    if (found == _names.end()) {
        return std::nullopt;
    }
    return static_cast<int>(found - _names.begin());
}

} // namespace quill
