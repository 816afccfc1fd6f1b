#include "core/LevelsDataContainer.h"

#include "core/LevelValidator.h"
#include "engine/content/DataValue.h"
#include "engine/content/Record.h"

#include <algorithm>

namespace quillmoor {

namespace {
std::vector<std::filesystem::path> FilesOf(const std::filesystem::path& folder) {
    if (!std::filesystem::is_directory(folder)) {
        throw quill::ContentError(fmt::format("{}: no such levels folder", folder.string()));
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            files.push_back(entry.path());
        }
    }
    // The directory's own order differs between file systems; names give the authored order.
    std::sort(files.begin(), files.end());
    return files;
}
} // namespace

LevelsDataContainer::LevelsDataContainer(const std::filesystem::path& folder) {
    // The bake ran the same checks, but a content folder can come from elsewhere than the bake.
    LevelValidator validator;
    for (const std::filesystem::path& file : FilesOf(folder)) {
        _levelsDatas.push_back(quill::ReadRecord<LevelData>(quill::ReadDataFile(file), file.string()));
        validator.Add(_levelsDatas.back(), file.string());
    }
}

const LevelData* LevelsDataContainer::GetLevelData(std::int32_t levelNumber) const {
    const auto found =
        std::find_if(_levelsDatas.begin(), _levelsDatas.end(),
                     [levelNumber](const LevelData& level) { return level.levelNumber == levelNumber; });
    return found != _levelsDatas.end() ? &*found : nullptr;
}

} // namespace quillmoor
