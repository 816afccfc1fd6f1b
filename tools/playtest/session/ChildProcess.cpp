/*
 * Starts a program with posix_spawn and keeps its wait status once it has been collected. That
 * stored status marks the child as finished: the destructor kills only a child without one, and
 * Poll stops asking the system after it is set.
 */
#include "session/ChildProcess.h"

#include <csignal>
#include <stdexcept>

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ; // NOLINT: the child inherits the tool's environment

namespace quillmoor::playtest {

ChildProcess::ChildProcess(const std::vector<std::string>& arguments, const std::filesystem::path& output) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    // Must follow the open action: the actions run in order, and errors would otherwise copy the
    // tool's own stdout instead of the file.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str())); // NOLINT: posix_spawn's signature
    }
    argv.push_back(nullptr);
    // The program's path is used as given, with no PATH search, and a failure comes back as the
    // result rather than in errno.
    const int failed = posix_spawn(&_pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) {
        throw std::runtime_error(fmt::format("cannot start {}: error {}", arguments[0], failed));
    }
}

ChildProcess::~ChildProcess() {
    if (!_status) {
        Kill();
    }
}

std::optional<int> ChildProcess::Poll() {
    int status = 0;
    if (!_status && ::waitpid(_pid, &status, WNOHANG) == _pid) {
        _status = status;
    }
    return _status;
}

int ChildProcess::Wait() {
    int status = 0;
    ::waitpid(_pid, &status, 0);
    _status = status;
    return status;
}

// Waiting after the signal collects the child, so no zombie process remains.
void ChildProcess::Kill() {
    ::kill(_pid, SIGKILL);
    Wait();
}

std::string StatusText(int status) {
    return WIFSIGNALED(status) ? fmt::format("was killed by signal {}", WTERMSIG(status))
                               : fmt::format("exited with {}", WEXITSTATUS(status));
}

} // namespace quillmoor::playtest
