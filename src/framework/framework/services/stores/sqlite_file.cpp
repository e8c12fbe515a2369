/*
 * Wraps one SQLite connection so that callers pass SQL with typed values and get back the first
 * row or an exception. The constructor prepares the file, opens it, sets durability and runs the
 * schema, in that order. Each Run then compiles, binds, steps and finalizes a statement of its
 * own, and result codes go through Check, which turns failures into exceptions.
 */
#include "framework/services/stores/sqlite_file.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <system_error>

namespace Lattice::MasterServer {
namespace {

/// How long to wait for another process, such as a backup, that holds a lock.
constexpr int kBusyTimeoutMs = 2000;

int Bind(sqlite3_stmt* statement, int index, const SqliteFile::Value& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) return sqlite3_bind_int64(statement, index, *number);
    if (const auto* text = std::get_if<std::string>(&value)) {
        // SQLITE_STATIC means SQLite keeps the pointer without copying. That holds because the
        // values belong to Run's caller and outlive the statement, which Run finalizes before it
        // returns.
        return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    if (const auto* blob = std::get_if<Bytes>(&value))
        return sqlite3_bind_blob64(statement, index, blob->data(), blob->size(), SQLITE_STATIC);
    return sqlite3_bind_null(statement, index);
}

SqliteFile::Value ColumnOf(sqlite3_stmt* statement, int column) {
    // Read before the value is fetched, since fetching may convert the column and leave its type
    // undefined. A floating-point column falls through to the last line and comes out as text.
    const int type = sqlite3_column_type(statement, column);
    if (type == SQLITE_NULL) return {};
    if (type == SQLITE_INTEGER) return std::int64_t{sqlite3_column_int64(statement, column)};
    // A blob of length zero gives a null pointer and a size of 0, which makes an empty range.
    const auto* first = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement, column));
    const auto* last = first + sqlite3_column_bytes(statement, column);
    return type == SQLITE_BLOB ? SqliteFile::Value(Bytes(first, last)) : std::string(first, last);
}

}  // namespace

SqliteFile::SqliteFile(const std::filesystem::path& file, const char* schema) : name(file) {
    // Made here so that it is never readable by others. SQLite gives its journal the same permissions.
    const int created = open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    // EEXIST is the normal case of a later run: the file is kept, and the next step takes group
    // and other permissions off it.
    if (created < 0 && errno != EEXIST) throw std::system_error(errno, std::generic_category(), name);
    if (created >= 0) close(created);
    permissions(file, std::filesystem::perms::group_all | std::filesystem::perms::others_all,
                std::filesystem::perm_options::remove);

    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
    // Owned before the result is checked, because SQLite usually hands out a connection even when
    // opening fails. Check needs it for the message, and it must still be closed.
    database.reset(opened, sqlite3_close);
    Check(result);
    sqlite3_busy_timeout(opened, kBusyTimeoutMs);
    Check(sqlite3_exec(opened, "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;", nullptr, nullptr, nullptr));
    Check(sqlite3_exec(opened, schema, nullptr, nullptr, nullptr));
}

std::optional<SqliteFile::Row> SqliteFile::Run(const char* sql, std::initializer_list<Value> parameters) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(database.get(), sql, -1, &statement, nullptr));
    // Finalizes on each way out, including a throw from Bind or a failed step.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owned(statement, sqlite3_finalize);
    int index = 0;
    // SQLite numbers parameters from 1, hence the increment before use.
    for (const auto& parameter : parameters) Check(Bind(statement, ++index, parameter));

    // Stepped to its end, because that is where a write is committed and can still fail.
    std::optional<Row> first;
    int result = sqlite3_step(statement);
    for (; result == SQLITE_ROW; result = sqlite3_step(statement)) {
        // Later rows are stepped over but not kept.
        if (first) continue;
        first.emplace();
        for (int column = 0; column < sqlite3_column_count(statement); ++column)
            first->values.push_back(ColumnOf(statement, column));
    }
    Check(result);
    return first;
}

void SqliteFile::Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_DONE) return;
    const auto message = name + ": " + sqlite3_errmsg(database.get());
    // The extended code is needed because the plain one is the same for all constraints. A
    // repeated UNIQUE key gives DuplicateKeyError, while a null in a NOT NULL column gives the
    // plain runtime_error.
    if (sqlite3_extended_errcode(database.get()) == SQLITE_CONSTRAINT_UNIQUE) throw DuplicateKeyError(message);
    throw std::runtime_error(message);
}

}  // namespace Lattice::MasterServer
