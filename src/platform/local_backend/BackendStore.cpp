/*
 * Opens the save database in a fixed order: find out whether it can be written, inspect an
 * existing file through a separate probe connection, open the main connection, then run the schema
 * steps still due. The constructor's initialisers do all but the last, so they depend on `_file`,
 * `_readOnly` and `_database` being declared in that order. A file refused by the probe never
 * reaches the main connection. Later reads and writes of `meta` go through that connection.
 */
#include "platform/local_backend/BackendStore.h"

#include "platform/local_backend/LocalBackendOptions.h"

#include <array>
#include <fstream>

#include <fmt/format.h>
#include <unistd.h>

namespace quill {
namespace {

constexpr const char* DATABASE_FILE_NAME = "backend.sqlite";
// The explicit length of 16 keeps the closing zero byte in the view; without it the view would end
// after 15 characters.
constexpr std::string_view SQLITE_HEADER{"SQLite format 3\0", 16};
/// Marks a file as this game's save; written by the first schema step below.
constexpr std::int64_t QUILLMOOR_APPLICATION_ID = 0x51554C4D;
constexpr const char* BUSY_TIMEOUT_PRAGMA = "PRAGMA busy_timeout = 5000"; // milliseconds

/// Schema steps; step N brings `user_version` from N to N + 1 and says so in its own text.
constexpr std::array<const char*, 1> SCHEMA_STEPS = {
    R"(
    CREATE TABLE documents(
        collection TEXT NOT NULL, id TEXT NOT NULL, body TEXT NOT NULL, PRIMARY KEY (collection, id));
    CREATE TABLE account(
        slot INTEGER PRIMARY KEY CHECK (slot = 1), id TEXT NOT NULL, display_name TEXT NOT NULL,
        is_anonymous INTEGER NOT NULL, created_ms INTEGER NOT NULL);
    CREATE TABLE preferences(key TEXT PRIMARY KEY, value NOT NULL);
    CREATE TABLE remote_values(key TEXT PRIMARY KEY, value TEXT NOT NULL);
    CREATE TABLE analytics_events(
        seq INTEGER PRIMARY KEY, time_ms INTEGER NOT NULL, name TEXT NOT NULL, parameters TEXT NOT NULL);
    CREATE TABLE crash_entries(seq INTEGER PRIMARY KEY, time_ms INTEGER NOT NULL, message TEXT NOT NULL);
    CREATE TABLE social_events(seq INTEGER PRIMARY KEY, time_ms INTEGER NOT NULL, name TEXT NOT NULL);
    CREATE TABLE notification_channels(id TEXT PRIMARY KEY, name TEXT NOT NULL, description TEXT NOT NULL);
    CREATE TABLE notifications(
        id INTEGER PRIMARY KEY, title TEXT NOT NULL, text TEXT NOT NULL, channel TEXT NOT NULL,
        fire_time_ms INTEGER NOT NULL);
    CREATE TABLE meta(key TEXT PRIMARY KEY, value NOT NULL);
    PRAGMA application_id = 1364544589;
    PRAGMA user_version = 1;
    )",
};
// Adding a step to the array raises the version by itself, so the step's text must set the
// matching `user_version`.
constexpr auto SCHEMA_VERSION = static_cast<std::int64_t>(SCHEMA_STEPS.size());
static_assert(QUILLMOOR_APPLICATION_ID == 1364544589, "the first schema step writes this id");

// The folder counts as well as the file, because SQLite creates its log files beside the database.
// A file that does not exist yet is writable if its folder is.
bool IsWritable(const std::filesystem::path& folder, const std::filesystem::path& file) {
    std::error_code error;
    const bool fileExists = std::filesystem::exists(file, error);
    return ::access(folder.c_str(), W_OK) == 0 && (!fileExists || ::access(file.c_str(), W_OK) == 0);
}

[[noreturn]] void Refuse(const std::filesystem::path& file, std::string_view why) {
    throw BackendError(
        fmt::format("The save could not be read: {} {}; it was left as it is", file.string(), why));
}

bool HasSqliteHeader(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::array<char, SQLITE_HEADER.size()> header{};
    in.read(header.data(), header.size());
    // A file shorter than 16 bytes, or one that cannot be opened, gives a short count and fails
    // here.
    return in.gcount() == static_cast<std::streamsize>(header.size()) &&
           std::string_view{header.data(), header.size()} == SQLITE_HEADER;
}

/// Looks at an existing file without writing to it, refusing anything that is not a sound save of ours.
void CheckExisting(const std::filesystem::path& file, bool readOnly) {
    if (!HasSqliteHeader(file)) {
        Refuse(file, "is not a database");
    }
    try {
        SqliteDatabase probe{file,
                             readOnly ? SqliteDatabase::Mode::Immutable : SqliteDatabase::Mode::ReadOnly};
        const auto applicationId = probe.QueryInteger("PRAGMA application_id").value_or(0);
        const auto tables = probe.QueryInteger("SELECT count(*) FROM sqlite_schema").value_or(0);
        // An id of 0 with no tables is let through: that is a database whose first schema step has
        // not committed, for instance because an earlier opening was cut short. An id of 0 with
        // tables belongs to something else.
        if (applicationId != QUILLMOOR_APPLICATION_ID && !(applicationId == 0 && tables == 0)) {
            Refuse(file, "is not a Quillmoor save");
        }
        // With one schema step, version 2 is refused here, while version 0 passes and is brought
        // up to date in Prepare.
        if (probe.QueryInteger("PRAGMA user_version").value_or(0) > SCHEMA_VERSION) {
            Refuse(file, "was written by a newer Quillmoor");
        }
        // A sound database answers with the single row "ok"; otherwise the first row describes a
        // problem and goes into the message. This reads through the file, so it comes after the
        // cheap checks.
        const auto check = probe.QueryText("PRAGMA quick_check").value_or("no answer");
        if (check != "ok") {
            Refuse(file, fmt::format("is damaged ({})", check));
        }
    } catch (const SqliteError& error) {
        Refuse(file, fmt::format("is damaged ({})", error.what()));
    }
}

// Runs as an argument to the main connection's constructor, so the checks are over before that
// connection opens. A missing file and one of zero bytes are treated alike: both skip the checks
// and are created afresh, unless nothing can be written.
SqliteDatabase::Mode CheckedMode(const std::filesystem::path& file, bool readOnly) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    const bool empty = error || size == 0;
    if (empty && readOnly) {
        throw BackendError(
            fmt::format("The save folder {} cannot be written to, so no save can be made there",
                        file.parent_path().string()));
    }
    if (!empty) {
        CheckExisting(file, readOnly);
    }
    return readOnly ? SqliteDatabase::Mode::Immutable : SqliteDatabase::Mode::ReadWriteCreate;
}

} // namespace

BackendStore::BackendStore(const std::filesystem::path& dataDirectory)
    : _file(dataDirectory / DATABASE_FILE_NAME), _readOnly(!IsWritable(dataDirectory, _file)),
      _database(_file, CheckedMode(_file, _readOnly)) {
    try {
        Prepare();
    } catch (const SqliteError& error) {
        throw BackendError(fmt::format("The save {} could not be opened: {}", _file.string(), error.what()));
    }
}

void BackendStore::Prepare() {
    const auto version = _database.QueryInteger("PRAGMA user_version").value_or(0);
    if (_readOnly) {
        // Without write access no step can run, so only a save already at the current version is
        // usable.
        if (version != SCHEMA_VERSION) {
            throw BackendError(
                fmt::format("The save folder {} cannot be written to, so the save cannot be updated",
                            _file.parent_path().string()));
        }
        return;
    }
    // SQLite reports the mode now in force instead of raising an error when it cannot switch, so
    // the answer has to be compared. No answer counts as a refusal too.
    if (_database.QueryText("PRAGMA journal_mode = WAL") != "wal") {
        throw BackendError(fmt::format("The save {} cannot keep a write-ahead log", _file.string()));
    }
    // With a write-ahead log, FULL syncs the log at each commit; a lower setting could lose the
    // last commits in a power cut, and BackendWorker's Flush promises durability.
    _database.Execute("PRAGMA synchronous = FULL");
    _database.Execute(BUSY_TIMEOUT_PRAGMA);
    // Starts at the stored version: 0 runs SCHEMA_STEPS[0], which sets the version to 1, and a
    // save at 1 runs nothing.
    for (auto step = version; step < SCHEMA_VERSION; ++step) {
        // Each step has its own transaction, so its tables and its new version number are stored
        // together or not at all. IMMEDIATE takes the write lock before the step begins.
        _database.Execute("BEGIN IMMEDIATE");
        try {
            _database.Execute(SCHEMA_STEPS[static_cast<std::size_t>(step)]);
            _database.Execute("COMMIT");
        } catch (const SqliteError&) {
            _database.RollBack();
            throw;
        }
    }
}

std::optional<std::string> BackendStore::GetMeta(std::string_view key) {
    auto statement = _database.Prepare("SELECT value FROM meta WHERE key = ?");
    statement.BindAll(key);
    if (!statement.Step()) {
        return std::nullopt;
    }
    return statement.Text(0);
}

void BackendStore::SetMeta(std::string_view key, std::string_view value) {
    // Inserts or replaces in one statement, so a key keeps a single row.
    _database.Run(
        "INSERT INTO meta(key, value) VALUES (?, ?) ON CONFLICT(key) DO UPDATE SET value = excluded.value",
        key, value);
}

std::int64_t StoredTime(std::chrono::system_clock::time_point time) {
    // Drops anything finer than a millisecond, so a time read back may differ slightly from the
    // one stored.
    return std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
}

std::chrono::system_clock::time_point FromStoredTime(std::int64_t milliseconds) {
    return std::chrono::system_clock::time_point{
        std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::milliseconds{milliseconds})};
}

} // namespace quill
