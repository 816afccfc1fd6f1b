#pragma once

#include "core/LevelData.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quillmoor {

/// Refuses levels the game cannot play, so that the bake and the game's load turn away the same ones.
///
/// Every refusal is a quill::ContentError "<file>: cell (x, y): <reason>", or "<file>: <reason>" for
/// a fault of the whole level.
class LevelValidator {
public:
    /// The longest board, corner to corner, that the in-game camera shows whole, in cells.
    static constexpr double MAX_GRID_DIAGONAL_CELLS = 23.0;
    /// The mission panel's places for missions other than `EXPLODE_ANY`.
    static constexpr std::size_t MAX_SHOWN_MISSIONS = 3;
    /// With fewer colours the portals' refills keep completing matches, and a chain reaction can go on
    /// for minutes.
    static constexpr std::size_t MIN_ALLOWED_COLORS = 4;

    /// Checks one level on its own.
    static void CheckLevel(const LevelData& level, std::string_view fileName);

    /// Checks one level of a folder: on its own, and its number against the levels added before.
    void Add(const LevelData& level, std::string_view fileName);

private:
    struct Seen {
        std::int32_t levelNumber;
        std::string fileName;
    };
    std::vector<Seen> _seen;
};

} // namespace quillmoor
