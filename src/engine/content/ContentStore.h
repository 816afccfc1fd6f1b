#pragma once

#include "engine/content/DataValue.h"

#include <filesystem>
#include <map>
#include <memory>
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

    /// The object decoded from a content file, such as an animation clip: `decode` runs on the first call
    /// for the file, and every later call shares what it made. A decode that throws keeps nothing, so the
    /// next call fails the same way. One file is decoded into one type only.
    template <class T, class Decode>
    std::shared_ptr<const T> Decoded(std::string_view relative, Decode&& decode) {
        if (const auto found = _decoded.find(relative); found != _decoded.end()) {
            return std::static_pointer_cast<const T>(found->second);
        }
        std::shared_ptr<const T> made = std::forward<Decode>(decode)();
        _decoded.emplace(std::string{relative}, made);
        return made;
    }

    /// Names of the files in a content folder with the given extension, sorted, without the extension.
    std::vector<std::string> List(std::string_view folder, std::string_view extension) const;

private:
    std::filesystem::path _root;
    std::map<std::string, DataValue, std::less<>> _cache;
    std::map<std::string, std::shared_ptr<const void>, std::less<>> _decoded;
};

} // namespace quill
