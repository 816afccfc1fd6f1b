/*
 * Wraps the SQLite C API so that handles are released by destructors and failing result codes
 * become `SqliteError`. A database opens the connection and prepares statements on it; a statement
 * is bound, stepped and then read column by column. Statements hold a plain pointer to the
 * connection and do not own it.
 */
#include "platform/local_backend/SqliteDatabase.h"

#include <cctype>
#include <utility>

#include <fmt/format.h>
#include <sqlite3.h>

namespace quill {
namespace {

[[noreturn]] void Throw(sqlite3* database, int code) {
    // The connection has the more detailed message. Without one, as when opening could not even
    // allocate a handle, the general text for the code is used.
    const char* message = database != nullptr ? sqlite3_errmsg(database) : sqlite3_errstr(code);
    throw SqliteError(code, message);
}

void Check(sqlite3* database, int code) {
    if (code != SQLITE_OK) {
        Throw(database, code);
    }
}

/// A file URI for the path; every byte outside the unreserved set is escaped, so that `?` and `#` in a
/// folder's name stay part of the path.
std::string FileUri(const std::filesystem::path& file) {
    std::string uri = "file:";
    for (const char c : file.string()) {
        // `isalnum` needs a non-negative value, and plain `char` may be signed. As an example of
        // the escaping, `a b?.db` becomes `file:a%20b%3F.db`.
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) != 0 || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri += c;
        } else {
            uri += fmt::format("%{:02X}", byte);
        }
    }
    return uri;
}

} // namespace

SqliteStatement::SqliteStatement(sqlite3* database, std::string_view sql) : _database(database) {
    // If preparing fails, SQLite leaves the statement null, so throwing from the constructor leaks
    // nothing even though the destructor will not run.
    Check(_database,
          sqlite3_prepare_v2(_database, sql.data(), static_cast<int>(sql.size()), &_statement, nullptr));
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(_statement);
}

// The source is left with a null statement, which `sqlite3_finalize` ignores, so the handle is
// finalized once.
SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : _database(other._database), _statement(std::exchange(other._statement, nullptr)) {}

void SqliteStatement::Bind(int index, std::int64_t value) {
    Check(_database, sqlite3_bind_int64(_statement, index, value));
}

void SqliteStatement::Bind(int index, std::string_view value) {
    // Parameter indexes start at 1, unlike columns, which start at 0. `SQLITE_TRANSIENT` makes
    // SQLite copy the text, so the caller's string may go away before the statement runs.
    Check(_database,
          sqlite3_bind_text64(_statement, index, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

bool SqliteStatement::Step() {
    const int code = sqlite3_step(_statement);
    if (code == SQLITE_ROW) {
        return true;
    }
    if (code == SQLITE_DONE) {
        return false;
    }
    Throw(_database, code);
}

void SqliteStatement::Run() {
    // Steps to the end, since one step may stop at a row before the statement has finished; rows
    // are ignored.
    while (Step()) {
    }
}

bool SqliteStatement::IsNull(int column) const {
    return sqlite3_column_type(_statement, column) == SQLITE_NULL;
}

bool SqliteStatement::IsInteger(int column) const {
    return sqlite3_column_type(_statement, column) == SQLITE_INTEGER;
}

std::int64_t SqliteStatement::Integer(int column) const {
    return sqlite3_column_int64(_statement, column);
}

std::string SqliteStatement::Text(int column) const {
    const auto* text = sqlite3_column_text(_statement, column);
    // The length is asked after the text, because reading the text may convert the value and
    // change its size in bytes. Using it keeps embedded zero bytes. NULL reads as an empty string,
    // so `IsNull` is needed to tell them apart.
    const int length = sqlite3_column_bytes(_statement, column);
    return text != nullptr
               ? std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(length))
               : std::string{};
}

SqliteDatabase::SqliteDatabase(const std::filesystem::path& file, Mode mode) {
    // The connection moves between the opening thread and the worker but is never used by two at once.
    int flags = SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_URI;
    std::string name = FileUri(file);
    switch (mode) {
    case Mode::ReadOnly:
        flags |= SQLITE_OPEN_READONLY;
        break;
    case Mode::ReadWriteCreate:
        flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
        break;
    case Mode::Immutable:
        // Reads a file in a folder where not even the shared-memory index can be made.
        flags |= SQLITE_OPEN_READONLY;
        // Added after escaping, so this `?` does start the URI's query. SQLite then skips locking
        // and change detection, so the file must not change while it is open.
        name += "?immutable=1";
        break;
    }
    sqlite3* opened = nullptr;
    const int code = sqlite3_open_v2(name.c_str(), &opened, flags, nullptr);
    // SQLite can return a handle even when opening fails. Taking ownership before the check gets
    // it closed when the constructor throws, after `Throw` has read its message.
    _database.reset(opened);
    if (code != SQLITE_OK) {
        Throw(opened, code);
    }
    sqlite3_extended_result_codes(opened, 1);
}

SqliteDatabase::~SqliteDatabase() = default;

void SqliteDatabase::Closer::operator()(sqlite3* database) const {
    // Unlike `sqlite3_close`, this accepts a connection with statements still open and releases it
    // once the last is finalized.
    sqlite3_close_v2(database);
}

void SqliteDatabase::Execute(const char* sql) {
    Check(_database.get(), sqlite3_exec(_database.get(), sql, nullptr, nullptr, nullptr));
}

std::optional<std::int64_t> SqliteDatabase::QueryInteger(std::string_view sql) {
    auto statement = Prepare(sql);
    // No row and a NULL in the first column give the same empty result.
    if (!statement.Step() || statement.IsNull(0)) {
        return std::nullopt;
    }
    return statement.Integer(0);
}

std::optional<std::string> SqliteDatabase::QueryText(std::string_view sql) {
    auto statement = Prepare(sql);
    if (!statement.Step() || statement.IsNull(0)) {
        return std::nullopt;
    }
    return statement.Text(0);
}

void SqliteDatabase::RollBack() noexcept {
    // `ROLLBACK` outside a transaction is an error in SQLite, hence the check. The result is
    // ignored, as the method cannot throw.
    if (InTransaction()) {
        sqlite3_exec(_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

bool SqliteDatabase::InTransaction() const {
    // SQLite turns autocommit off while an explicit transaction is open.
    return sqlite3_get_autocommit(_database.get()) == 0;
}

bool SqliteDatabase::IsReadOnly() const {
    return sqlite3_db_readonly(_database.get(), "main") == 1;
}

} // namespace quill
