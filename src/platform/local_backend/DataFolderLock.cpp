/*
 * Opens or creates a lock file in the data folder and takes an exclusive `flock` on it that lasts
 * as long as the object. Failure at either step throws, so a constructed object has an open
 * descriptor, and the destructor closes it to release the lock.
 */
#include "platform/local_backend/DataFolderLock.h"

#include "platform/local_backend/LocalBackendOptions.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

namespace quill {
namespace {

constexpr const char* LOCK_FILE_NAME = "backend.lock";
constexpr mode_t LOCK_FILE_MODE = 0644;

} // namespace

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    const auto path = folder / LOCK_FILE_NAME;
    _descriptor = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, LOCK_FILE_MODE);
    if (_descriptor < 0 && (errno == EACCES || errno == EROFS)) {
        // A read-only folder still takes the lock through a file made when it was writable.
        _descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    }
    if (_descriptor < 0) {
        throw BackendError(
            fmt::format("The save folder {} cannot be locked: {}", folder.string(), std::strerror(errno)));
    }
    // `LOCK_NB` makes a lock held elsewhere fail at once with `EWOULDBLOCK` instead of waiting for
    // its holder to quit.
    if (::flock(_descriptor, LOCK_EX | LOCK_NB) != 0) {
        // Kept because `close` may overwrite `errno`. The close is needed here, as the destructor
        // does not run when the constructor throws.
        const int error = errno;
        ::close(_descriptor);
        if (error == EWOULDBLOCK) {
            throw BackendError(fmt::format("Another Quillmoor is already running on {}", folder.string()));
        }
        throw BackendError(
            fmt::format("The save folder {} cannot be locked: {}", folder.string(), std::strerror(error)));
    }
}

DataFolderLock::~DataFolderLock() {
    ::close(_descriptor);
}

} // namespace quill
