/*
 * Keeps the bake's errors as finished lines in the order they arrive, and shortens paths to names
 * under the content root by comparing them as text.
 */
#include "Diagnostics.h"

#include <fmt/format.h>

namespace quill::bake {

namespace fs = std::filesystem;

namespace {
constexpr std::string_view CONTENT_DISPLAY_ROOT = "content";
} // namespace

Diagnostics::Diagnostics(const fs::path& contentRoot)
    : _contentRoot(fs::absolute(contentRoot).lexically_normal()) {}

std::string Diagnostics::DisplayName(const fs::path& file) const {
    // Both sides are absolute and normalised, so with root `/w/src` the file `/w/src/a/../b.svg`
    // becomes `content/b.svg`, whatever the root folder is called.
    const fs::path relative = fs::absolute(file).lexically_normal().lexically_relative(_contentRoot);
    if (relative.empty() || *relative.begin() == "..") {
        return file.generic_string();
    }
    if (relative == ".") {
        return std::string{CONTENT_DISPLAY_ROOT};
    }
    return fmt::format("{}/{}", CONTENT_DISPLAY_ROOT, relative.generic_string());
}

void Diagnostics::Error(const fs::path& file, std::string_view what) {
    _errors.push_back(fmt::format("{}: {}", DisplayName(file), what));
}

void Diagnostics::Report(std::string message) {
    _errors.push_back(std::move(message));
}

} // namespace quill::bake
