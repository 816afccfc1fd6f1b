#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace quill {

/// A failure reported by SQLite, with its result code and message.
class SqliteError : public std::runtime_error {
public:
    SqliteError(int code, const std::string& message) : std::runtime_error(message), _code(code) {}
    int Code() const { return _code; }

private:
    int _code;
};

/// One prepared statement. Values only ever reach SQL through `Bind`, never through the text.
class SqliteStatement {
public:
    SqliteStatement(sqlite3* database, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&&) = delete;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    /// Binds the parameters from the first, in order.
    template <class... Values>
    SqliteStatement& BindAll(const Values&... values) {
        int index = 0;
        (Bind(++index, values), ...);
        return *this;
    }
    void Bind(int index, std::int64_t value);
    void Bind(int index, int value) { Bind(index, static_cast<std::int64_t>(value)); }
    void Bind(int index, std::string_view value);
    void Bind(int index, const std::string& value) { Bind(index, std::string_view{value}); }
    void Bind(int index, const char* value) { Bind(index, std::string_view{value}); }

    /// Moves to the next row; false when there is none.
    bool Step();
    /// Runs a statement that gives no rows.
    void Run();

    bool IsNull(int column) const;
    bool IsInteger(int column) const;
    std::int64_t Integer(int column) const;
    std::string Text(int column) const;

private:
    sqlite3* _database;
    sqlite3_stmt* _statement = nullptr;
};

/// A connection to one SQLite file, used by one thread at a time.
class SqliteDatabase {
public:
    enum class Mode { ReadOnly, ReadWriteCreate, Immutable };

    SqliteDatabase(const std::filesystem::path& file, Mode mode);
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    /// Runs fixed SQL (schema, transaction control). Anything carrying a value goes through `Prepare`.
    void Execute(const char* sql);
    SqliteStatement Prepare(std::string_view sql) { return SqliteStatement{_database.get(), sql}; }

    /// Runs a statement with the given parameters.
    template <class... Values>
    void Run(std::string_view sql, const Values&... values) {
        Prepare(sql).BindAll(values...).Run();
    }
    /// The first column of the first row, when there is a row.
    std::optional<std::int64_t> QueryInteger(std::string_view sql);
    std::optional<std::string> QueryText(std::string_view sql);

    /// Undoes the open transaction, if any. Where SQLite cannot, it has undone it itself.
    void RollBack() noexcept;
    /// True inside an open transaction.
    bool InTransaction() const;
    bool IsReadOnly() const;

private:
    struct Closer {
        void operator()(sqlite3* database) const;
    };
    std::unique_ptr<sqlite3, Closer> _database;
};

} // namespace quill
