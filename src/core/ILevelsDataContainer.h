#pragma once

#include "core/LevelData.h"

#include <cstdint>

namespace quillmoor {

/// Finds authored levels by number.
class ILevelsDataContainer {
public:
    virtual ~ILevelsDataContainer() = default;
    /// The first level, in authored order, with that number; null when there is none. Logs nothing:
    /// callers decide what a missing level means (the end of the content, or no level to play).
    virtual const LevelData* GetLevelData(std::int32_t levelNumber) const = 0;
};

} // namespace quillmoor
