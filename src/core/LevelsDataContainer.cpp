#include "core/LevelsDataContainer.h"

#include "core/LevelValidator.h"
#include "engine/content/DataValue.h"
#include "engine/content/Record.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <optional>
#include <thread>

namespace quillmoor {

namespace {
/// Threads that read the level files at start-up, the calling one included.
constexpr std::size_t MAX_READING_THREADS = 4;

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
    const std::vector<std::filesystem::path> files = FilesOf(folder);
    // Reading the files is most of the game's start-up, and each stands alone: a few threads share
    // them, and the results are taken in file order, so the first bad file is the one reported.
    std::vector<std::optional<LevelData>> read(files.size());
    std::vector<std::exception_ptr> failed(files.size());
    std::atomic<std::size_t> next{0};
    const auto readSome = [&] {
        for (std::size_t i = next++; i < files.size(); i = next++) {
            try {
                read[i] = quill::ReadRecord<LevelData>(quill::ReadDataFile(files[i]), files[i].string());
            } catch (...) {
                failed[i] = std::current_exception();
            }
        }
    };
    {
        const std::size_t helpers =
            std::min<std::size_t>({MAX_READING_THREADS, std::thread::hardware_concurrency(), files.size()});
        std::vector<std::jthread> threads;
        for (std::size_t i = 1; i < helpers; ++i) {
            threads.emplace_back(readSome);
        }
        readSome();
    }
    // The bake ran the same checks, but a content folder can come from elsewhere than the bake.
    LevelValidator validator;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (failed[i]) {
            std::rethrow_exception(failed[i]);
        }
        _levelsDatas.push_back(std::move(*read[i]));
        validator.Add(_levelsDatas.back(), files[i].string());
    }
}

const LevelData* LevelsDataContainer::GetLevelData(std::int32_t levelNumber) const {
    const auto found =
        std::find_if(_levelsDatas.begin(), _levelsDatas.end(),
                     [levelNumber](const LevelData& level) { return level.levelNumber == levelNumber; });
    return found != _levelsDatas.end() ? &*found : nullptr;
}

} // namespace quillmoor
