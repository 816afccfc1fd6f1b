#pragma once

#include "engine/content/DataValue.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace quill {

/// The baked content folder: data files read by name, parsed once and kept.
class ContentStore {
public:
    explicit ContentStore(std::filesystem::path root) : _root(std::move(root)) {}

    const std::filesystem::path& Root() const { return _root; }
    std::filesystem::path PathOf(std::string_view relative) const {
        return _root / std::filesystem::path(relative);
    }
    bool Exists(std::string_view relative) const;

    /// A JSON file by its path inside the content folder, such as "templates/PopupFrame.json".
    const DataValue& Read(std::string_view relative);

    /// Names of the files in a content folder with the given extension, sorted, without the extension.
    std::vector<std::string> List(std::string_view folder, std::string_view extension) const;

private:
    std::filesystem::path _root;
    std::map<std::string, DataValue, std::less<>> _cache;
};

} // namespace quill
