#include "LevelBaker.h"

#include "core/LevelText.h"
#include "core/LevelValidator.h"
#include "engine/content/DataValue.h"
#include "engine/content/Record.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

#include <fmt/format.h>

namespace quill::bake {

namespace fs = std::filesystem;

namespace {

std::string ReadText(const fs::path& file) {
    std::ifstream in{file, std::ios::binary};
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

quillmoor::LevelData ReadLevel(std::string_view source, const std::string& displayName,
                               quillmoor::LevelValidator& validator) {
    quillmoor::LevelData level = quillmoor::ParseLevelText(source, displayName);
    validator.Add(level, displayName);
    return level;
}

std::string Stored(const quillmoor::LevelData& level) {
    // Compact: the game reads every level at start-up, and the sources are the readable form.
    return quill::PrintData(quill::WriteData(level), false) + "\n";
}

/// Levels are found by number and ordered by file name, so a file named after another number would
/// mislead whoever looks for the level.
void CheckFileName(const fs::path& file, const quillmoor::LevelData& level, const std::string& displayName) {
    const std::string expected = fmt::format("{:03}", level.levelNumber);
    if (file.stem() != expected) {
        throw quill::ContentError(fmt::format("{}: holds level {}; name the file {}{}", displayName,
                                              level.levelNumber, expected, LevelBaker::SOURCE_EXTENSION));
    }
}

} // namespace

LevelBaker::Result LevelBaker::Bake(const fs::path& sources, const fs::path& out, const fs::path& relative,
                                    Diagnostics& diagnostics) {
    Result result;
    if (!fs::is_directory(sources)) {
        return result;
    }
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(sources)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with('.')) {
            files.push_back(entry.path());
        }
    }
    // The game reads the levels in file-name order, so a duplicate number is blamed on the later file.
    std::sort(files.begin(), files.end());

    quillmoor::LevelValidator validator;
    for (const fs::path& file : files) {
        const std::string displayName = diagnostics.DisplayName(file);
        if (!fs::is_regular_file(file) || file.extension() != SOURCE_EXTENSION) {
            diagnostics.Error(file, fmt::format("is not a level source; the levels folder holds only NNN{} "
                                                "files",
                                                SOURCE_EXTENSION));
            continue;
        }
        try {
            const quillmoor::LevelData level = ReadLevel(ReadText(file), displayName, validator);
            CheckFileName(file, level, displayName);
            const fs::path stored = relative / fs::path{file.filename()}.replace_extension(STORED_EXTENSION);
            const std::string text = Stored(level);
            // An unchanged level keeps its file, and its time, so nothing downstream sees a change.
            std::error_code missing;
            if (!fs::exists(out / stored, missing) || ReadText(out / stored) != text) {
                fs::create_directories((out / stored).parent_path());
                std::ofstream written{out / stored, std::ios::binary};
                written << text;
                if (!written.flush()) {
                    diagnostics.Error(out / stored, "cannot be written");
                    continue;
                }
                ++result.written;
            }
            result.produced.push_back(stored);
        } catch (const quill::ContentError& error) {
            diagnostics.Report(error.what());
        }
    }
    return result;
}

} // namespace quill::bake
