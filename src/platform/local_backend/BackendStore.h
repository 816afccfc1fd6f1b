#pragma once

#include "platform/local_backend/SqliteDatabase.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace quill {

/// The backend's SQLite file, opened only after it has been checked to be ours and sound, with its schema
/// brought up to date. A file that fails a check is refused and left exactly as it was.
class BackendStore {
public:
    /// Throws `BackendError` naming the file when it cannot be read or is not a save of this game.
    explicit BackendStore(const std::filesystem::path& dataDirectory);

    SqliteDatabase& Database() { return _database; }
    const std::filesystem::path& File() const { return _file; }
    /// The folder could not be written at open: everything reads, every write fails.
    bool IsReadOnly() const { return _readOnly; }

    std::optional<std::string> GetMeta(std::string_view key);
    void SetMeta(std::string_view key, std::string_view value);

private:
    void Prepare();

    std::filesystem::path _file;
    bool _readOnly;
    SqliteDatabase _database;
};

/// Milliseconds since 1970, as times are stored.
std::int64_t StoredTime(std::chrono::system_clock::time_point time);
std::chrono::system_clock::time_point FromStoredTime(std::int64_t milliseconds);

} // namespace quill
