#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// Tables that a designer edits: tab-separated text whose first row names the columns. Blank lines and lines
/// that start with '#' are skipped, cells are trimmed, and cells left off the end of a row are empty.
namespace quorix::content {

/// A fault in a table. The message names the file, the row and the value.
class TableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The pieces of `text` between separators, trimmed. An empty text has none.
std::vector<std::string> Split(std::string_view text, char separator);

class Row {
public:
    /// The cell, which must not be empty.
    const std::string& Text(std::string_view column) const;
    /// The cell, which may be empty.
    const std::string& OptionalText(std::string_view column) const;
    int Int(std::string_view column) const { return ToInt(Text(column)); }
    float Float(std::string_view column) const { return ToFloat(Text(column)); }
    /// The cell's words, which spaces separate.
    std::vector<std::string> Words(std::string_view column) const;

    /// Convert a piece of one of this row's cells, and blame the row if it is no number.
    int ToInt(std::string_view value) const;
    float ToFloat(std::string_view value) const;

    /// "file:line".
    std::string Place() const;
    /// Throws `file:line: problem: "value"`.
    [[noreturn]] void Fail(std::string_view problem, std::string_view value) const;

private:
    friend class Table;
    struct Header {
        std::string file;
        std::vector<std::string> columns;
    };

    std::shared_ptr<const Header> header_;
    int line_ = 0;
    std::vector<std::string> cells_;
};

class Table {
public:
    static Table Load(const std::string& path);
    /// `file` is only for error messages.
    static Table Parse(std::string_view text, const std::string& file);

    const std::vector<Row>& Rows() const { return rows_; }
    auto begin() const { return rows_.begin(); }
    auto end() const { return rows_.end(); }

    /// The first row with `value` in `column`, or null.
    const Row* Find(std::string_view column, std::string_view value) const;
    /// The same for a row that must exist. `referrer`, the row that names the value, takes the blame if
    /// given.
    const Row& Get(std::string_view column, std::string_view value, const Row* referrer = nullptr) const;
    /// Fails at the first row that repeats a value of `column`.
    void RequireUnique(std::string_view column) const;

private:
    std::string file_;
    std::vector<Row> rows_;
};

}  // namespace quorix::content
