/*
 * Finds, reads and lists files below the content root. Read parses a file once and then answers
 * from its cache, so later changes on disk are not seen.
 */
#include "engine/content/ContentStore.h"

#include <algorithm>

#include <fmt/format.h>

namespace quill {

bool ContentStore::Exists(std::string_view relative) const {
    return std::filesystem::exists(PathOf(relative));
}

const DataValue& ContentStore::Read(std::string_view relative) {
    if (const auto found = _cache.find(relative); found != _cache.end()) {
        return found->second;
    }
    const std::filesystem::path path = PathOf(relative);
    if (!std::filesystem::exists(path)) {
        throw ContentError(fmt::format("{}: no such content file in {}", relative, _root.string()));
    }
    DataValue data = ReadDataFile(path);
    // Map entries do not move, so references handed out earlier stay valid as more files are read.
    // A missing or malformed file throws before this point and is tried again next time.
    return _cache.emplace(std::string{relative}, std::move(data)).first->second;
}

std::vector<std::string> ContentStore::List(std::string_view folder, std::string_view extension) const {
    std::vector<std::string> names;
    const std::filesystem::path directory = PathOf(folder);
    if (!std::filesystem::is_directory(directory)) {
        return names;
    }
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        // The extension includes its dot, as in ".json"; subfolders are not entered.
        if (entry.is_regular_file() && entry.path().extension() == extension) {
            names.push_back(entry.path().stem().string());
        }
    }
    // Directory iteration has no defined order.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace quill
