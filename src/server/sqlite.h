/// A thin owner of one SQLite connection. Every failure is thrown as std::runtime_error.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace quorix::server {

/// One run of a prepared statement. The texts bound to it must outlive it.
class Query {
public:
    /// Moves to the next row; false after the last one.
    bool Step();
    std::int64_t Integer(int column) const;
    std::string Text(int column) const;

private:
    friend class Database;
    struct Reset {
        void operator()(sqlite3_stmt* statement) const;
    };

    explicit Query(sqlite3_stmt* statement) : statement_(statement) {}
    void Bind(std::int64_t value);
    void Bind(std::string_view value);
    void Check(int status) const;

    std::unique_ptr<sqlite3_stmt, Reset> statement_;
    int bound_ = 0;
};

/// For one thread at a time. A commit is on the disk when it returns.
class Database {
public:
    explicit Database(const std::string& file);

    /// Runs statements that take no parameters.
    void RunScript(const char* sql);

    /// Binds `values` to the statement, which is prepared on its first use. `sql` must be a literal.
    template <class... Values>
    Query Select(const char* sql, const Values&... values) {
        Query query(Prepared(sql));
        (query.Bind(values), ...);
        return query;
    }

    template <class... Values>
    void Execute(const char* sql, const Values&... values) {
        Select(sql, values...).Step();
    }

private:
    struct Close {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    sqlite3_stmt* Prepared(const char* sql);

    std::unique_ptr<sqlite3, Close> connection_;
    std::map<const char*, std::unique_ptr<sqlite3_stmt, Close>> statements_;
};

/// Rolls back unless committed.
class Transaction {
public:
    explicit Transaction(Database& database);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    void Commit();

private:
    Database& database_;
    bool committed_ = false;
};

}  // namespace quorix::server
