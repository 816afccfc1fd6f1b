#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace quill::bake {

/// Collects the bake's errors, each naming the file it is about, so that one run reports them all.
class Diagnostics {
public:
    explicit Diagnostics(const std::filesystem::path& contentRoot);

    /// The name a person knows `file` by: `content/...` for sources, the path itself otherwise.
    std::string DisplayName(const std::filesystem::path& file) const;

    void Error(const std::filesystem::path& file, std::string_view what);
    /// An error whose text names its file already.
    void Report(std::string message);

    const std::vector<std::string>& Errors() const { return _errors; }
    bool HasErrors() const { return !_errors.empty(); }

private:
    std::filesystem::path _contentRoot;
    std::vector<std::string> _errors;
};

} // namespace quill::bake
