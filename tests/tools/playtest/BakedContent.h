#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>

namespace quillmoor::playtest {

/// The content the build baked, which `QUILL_CONTENT_DIR` names, or nothing when the tests run without
/// it (then a test skips).
inline std::optional<std::filesystem::path> BakedContent() {
    const char* baked = std::getenv("QUILL_CONTENT_DIR");
    if (baked == nullptr || !std::filesystem::exists(std::filesystem::path{baked} / "art")) {
        return std::nullopt;
    }
    return std::filesystem::path{baked};
}

} // namespace quillmoor::playtest
