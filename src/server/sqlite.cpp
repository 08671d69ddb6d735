/*
 * Wraps one SQLite connection with its cached statements and transactions, and turns SQLite's
 * error codes into exceptions. Database prepares a statement once per SQL literal and lends it to
 * a Query, which binds values in order, steps through the rows and resets the statement at its
 * end. Because the cached statement is shared, only one Query per literal may be alive at a time.
 */
#include "server/sqlite.h"

#include <sqlite3.h>

#include <stdexcept>

namespace quorix::server {
namespace {

constexpr int kBusyTimeoutMilliseconds = 2000;

[[noreturn]] void ThrowLastError(sqlite3* connection) {
    throw std::runtime_error(sqlite3_errmsg(connection));
}

}  // namespace

// The deleter of a Query: the statement returns to the cache instead of being finalized. The
// result of the reset is ignored because it only repeats an error that Step has already thrown.
void Query::Reset::operator()(sqlite3_stmt* statement) const {
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

void Query::Check(int status) const {
    if (status != SQLITE_OK) ThrowLastError(sqlite3_db_handle(statement_.get()));
}

void Query::Bind(std::int64_t value) {
    // SQLite numbers parameters from 1, so the count is raised before its use.
    Check(sqlite3_bind_int64(statement_.get(), ++bound_, value));
}

void Query::Bind(std::string_view value) {
    // A null pointer would bind NULL in place of the empty text.
    const char* text = value.empty() ? "" : value.data();
    Check(sqlite3_bind_text64(statement_.get(), ++bound_, text, value.size(), SQLITE_STATIC, SQLITE_UTF8));
}

bool Query::Step() {
    const int status = sqlite3_step(statement_.get());
    if (status == SQLITE_ROW) return true;
    // SQLITE_DONE is not SQLITE_OK, so Check would throw at a normal end.
    if (status != SQLITE_DONE) Check(status);
    return false;
}

std::int64_t Query::Integer(int column) const {
    return sqlite3_column_int64(statement_.get(), column);
}

std::string Query::Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_.get(), column));
    if (text == nullptr) return {};
    return {text, static_cast<std::size_t>(sqlite3_column_bytes(statement_.get(), column))};
}

void Database::Close::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

void Database::Close::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Database::Database(const std::string& file) {
    sqlite3* connection = nullptr;
    const int status = sqlite3_open_v2(
        file.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    // A failed open usually still yields a connection, which holds the message and must be closed,
    // so it is owned before the status is tested.
    connection_.reset(connection);
    if (status != SQLITE_OK) ThrowLastError(connection);
    sqlite3_busy_timeout(connection, kBusyTimeoutMilliseconds);
    RunScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL");
}

void Database::RunScript(const char* sql) {
    if (sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        ThrowLastError(connection_.get());
    }
}

sqlite3_stmt* Database::Prepared(const char* sql) {
    // The key is the pointer, not the text. An entry left empty by a failed prepare is tried again
    // next time.
    auto& statement = statements_[sql];
    if (!statement) {
        sqlite3_stmt* prepared = nullptr;
        if (sqlite3_prepare_v3(connection_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &prepared, nullptr) !=
            SQLITE_OK) {
            ThrowLastError(connection_.get());
        }
        statement.reset(prepared);
    }
    return statement.get();
}

Transaction::Transaction(Database& database) : database_(database) {
    // Takes the write lock at once, so waiting for another writer happens here and not halfway
    // through.
    database_.Execute("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    if (committed_) return;
    try {
        database_.Execute("ROLLBACK");
    } catch (const std::runtime_error&) {
        // After some errors, a full disk for one, SQLite has rolled back by itself.
    }
}

void Transaction::Commit() {
    database_.Execute("COMMIT");
    // Reached only if COMMIT did not throw; otherwise the destructor still rolls back.
    committed_ = true;
}

}  // namespace quorix::server
