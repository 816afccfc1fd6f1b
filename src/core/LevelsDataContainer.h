#pragma once

#include "core/ILevelsDataContainer.h"

#include <filesystem>
#include <vector>

namespace quillmoor {

/// Holds every authored level for the whole run.
class LevelsDataContainer final : public ILevelsDataContainer {
public:
    explicit LevelsDataContainer(std::vector<LevelData> levels) : _levelsDatas(std::move(levels)) {}
    /// Reads every file of the folder as one level, in file-name order; a file that is no valid level
    /// throws quill::ContentError naming the file and the field, and a level the game cannot play (see
    /// LevelValidator) one naming the file, the cell and the reason.
    explicit LevelsDataContainer(const std::filesystem::path& folder);

    const LevelData* GetLevelData(std::int32_t levelNumber) const override;

    const std::vector<LevelData>& Levels() const { return _levelsDatas; }

private:
    std::vector<LevelData> _levelsDatas;
};

} // namespace quillmoor
