/*
 * Builds a content folder that mirrors the baked one through symbolic links, except for three
 * levels converted from text boards. LayOutFilmContent links the top-level entries, writes the
 * converted levels into a real levels folder, then links the remaining levels around them.
 */
#include "pictures/FilmLevels.h"

#include "core/LevelText.h"
#include "engine/content/DataValue.h"
#include "engine/content/Record.h"

#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

namespace quillmoor::playtest {

namespace {

// Pads to three digits, so 2 gives 002.json. This has to equal the baked file's name, or the
// shipped level is linked in beside the drawn one.
std::string StoredFileOf(int number) {
    return fmt::format("{:03}.json", number);
}

} // namespace

bool UsesFilmLevels(std::string_view effect) {
    return effect == "match" || effect == "small-bomb" || effect == "large-bomb";
}

void LayOutFilmContent(const std::filesystem::path& baked, const std::filesystem::path& root) {
    // Whatever root held is lost. Starting empty matters because creating a link fails where the
    // name already exists.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "levels");
    for (const auto& entry : std::filesystem::directory_iterator(baked)) {
        // Linking this folder whole would send the levels written below into the baked content.
        if (entry.path().filename() == "levels") {
            continue;
        }
        const std::filesystem::path link = root / entry.path().filename();
        // Targets are made absolute because a relative one would be resolved from the link's own
        // folder.
        if (entry.is_directory()) {
            std::filesystem::create_directory_symlink(std::filesystem::absolute(entry.path()), link);
        } else {
            std::filesystem::create_symlink(std::filesystem::absolute(entry.path()), link);
        }
    }
    std::set<std::string> replaced;
    for (const int number : {MATCH_LEVEL, SMALL_BOMB_LEVEL, LARGE_BOMB_LEVEL}) {
        const std::string name = fmt::format("{:03}.level", number);
        std::ifstream file{std::filesystem::path{QUILL_FILM_LEVELS_DIR} / name};
        if (!file) {
            throw std::runtime_error(fmt::format("no film level {} in {}", name, QUILL_FILM_LEVELS_DIR));
        }
        std::stringstream text;
        text << file.rdbuf();
        const std::string stored = StoredFileOf(number);
        std::ofstream(root / "levels" / stored)
            << quill::PrintData(quill::WriteData(ParseLevelText(text.str(), name)), true);
        replaced.insert(stored);
    }
    for (const auto& entry : std::filesystem::directory_iterator(baked / "levels")) {
        if (!replaced.contains(entry.path().filename().string())) {
            std::filesystem::create_symlink(std::filesystem::absolute(entry.path()),
                                            root / "levels" / entry.path().filename());
        }
    }
}

} // namespace quillmoor::playtest
