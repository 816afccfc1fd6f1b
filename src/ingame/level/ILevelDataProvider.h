#pragma once

#include "core/LevelData.h"

namespace quillmoor {

/// The level that the in-game scene plays, looked up once when the scene starts.
class ILevelDataProvider {
public:
    virtual ~ILevelDataProvider() = default;
    /// Null when the scene was given no level, or a number the levels container does not hold.
    virtual const LevelData* CurrentLevelData() const = 0;
};

} // namespace quillmoor
