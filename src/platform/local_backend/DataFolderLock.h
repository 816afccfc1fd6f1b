#pragma once

#include <filesystem>

namespace quill {

/// Holds the data folder for this process alone, so that a second game on the same saves is refused.
/// The lock lives as long as the object; the kernel drops it if the process dies.
class DataFolderLock {
public:
    /// Throws `BackendError` when another process holds the folder or the lock cannot be taken.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    int _descriptor = -1;
};

} // namespace quill
