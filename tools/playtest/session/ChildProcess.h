#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace quillmoor::playtest {

/// A program started by the soaks, with its output and errors going to one file; it is killed if it
/// is still running when this goes.
class ChildProcess {
public:
    /// Starts `arguments[0]` with the tool's environment; throws std::runtime_error if it cannot.
    ChildProcess(const std::vector<std::string>& arguments, const std::filesystem::path& output);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// The wait status once it has ended.
    std::optional<int> Poll();
    int Wait();
    void Kill();

private:
    pid_t _pid = 0;
    std::optional<int> _status;
};

/// "exited with N" or "was killed by signal N", for a wait status.
std::string StatusText(int status);

} // namespace quillmoor::playtest
