#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace quillmoor::playtest {

/// An empty folder of a test's own under the temporary directory, named after the process and the test
/// that makes it, so that suites running side by side never share one; it goes with its owner.
class ScratchFolder {
public:
    explicit ScratchFolder(std::string_view name)
        : _path(std::filesystem::temp_directory_path() / Name(name)) {
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    static std::string Name(std::string_view name) {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        return test != nullptr ? fmt::format("quill-{}-{}-{}", name, ::getpid(), test->name())
                               : fmt::format("quill-{}-{}", name, ::getpid());
    }

    std::filesystem::path _path;
};

} // namespace quillmoor::playtest
