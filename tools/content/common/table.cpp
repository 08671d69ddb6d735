/*
 * Parses tab-separated text into rows whose cells are looked up by column name. The first line
 * that is neither blank nor a comment becomes the header, which the rows share through a pointer
 * together with the file name. Problems tied to a row go through Row::Fail, which puts the file
 * and line in the message.
 */
#include "common/table.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <set>

#include "common/files.h"

namespace quorix::content {
namespace {

std::string_view Trim(std::string_view text) {
    // Tabs are left out on purpose: Parse splits lines with this before it splits cells, and
    // trimming tabs would drop empty cells at the start of a line and shift the others.
    constexpr std::string_view kBlank = " \r";
    const std::size_t first = text.find_first_not_of(kBlank);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlank) - first + 1);
}

template <class Number>
Number ToNumber(const Row& row, std::string_view value, std::string_view problem) {
    // from_chars does not accept a leading plus sign.
    const std::string_view digits = value.starts_with('+') ? value.substr(1) : value;
    const char* const end = digits.data() + digits.size();
    Number number{};
    const auto result = std::from_chars(digits.data(), end, number);
    // A number out of range sets `ec` and is reported like malformed text. Fail throws, so an
    // unfinished number is not returned.
    if (result.ec != std::errc() || result.ptr != end) row.Fail(problem, value);
    return number;
}

}  // namespace

// Keeps empty pieces, because a cell's position decides its column: "a,,b" split at commas gives
// three pieces and "a," gives two. Empty text gives none.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t start = 0; !text.empty() && start <= text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        pieces.emplace_back(Trim(text.substr(start, end - start)));
        start = end + 1;
    }
    return pieces;
}

const std::string& Row::Text(std::string_view column) const {
    const std::string& cell = OptionalText(column);
    if (cell.empty()) Fail("empty cell in column", column);
    return cell;
}

const std::string& Row::OptionalText(std::string_view column) const {
    const auto found = std::ranges::find(header_->columns, column);
    if (found == header_->columns.end()) Fail("the table has no column", column);
    // The header position is a valid cell index because Parse pads each row to the header's width.
    return cells_[found - header_->columns.begin()];
}

std::vector<std::string> Row::Words(std::string_view column) const {
    std::vector<std::string> words = Split(OptionalText(column), ' ');
    // Several spaces in a row leave empty pieces behind.
    std::erase(words, "");
    return words;
}

int Row::ToInt(std::string_view value) const {
    return ToNumber<int>(*this, value, "not a whole number");
}

float Row::ToFloat(std::string_view value) const {
    return ToNumber<float>(*this, value, "not a number");
}

std::string Row::Place() const {
    return fmt::format("{}:{}", header_->file, line_);
}

void Row::Fail(std::string_view problem, std::string_view value) const {
    throw TableError(fmt::format("{}: {}: \"{}\"", Place(), problem, value));
}

Table Table::Load(const std::string& path) {
    return Parse(ReadFile(path), path);
}

Table Table::Parse(std::string_view text, const std::string& file) {
    // Spreadsheets put a byte-order mark before UTF-8 text.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());

    Table table;
    table.file_ = file;
    Row row;
    for (const std::string& line : Split(text, '\n')) {
        // Counted before lines are skipped, so blank lines and comments are included and messages
        // match what an editor shows.
        ++row.line_;
        if (line.find_first_not_of('\t') == std::string::npos || line.starts_with('#')) continue;
        row.cells_ = Split(line, '\t');
        if (!row.header_) {
            // `row` is reused for the following lines, so each row copied into the table points to
            // this same header.
            row.header_ = std::make_shared<const Row::Header>(Row::Header{file, row.cells_});
            continue;
        }
        const std::size_t width = row.header_->columns.size();
        // Checked before resize, which would silently cut the surplus off. A tab after the last
        // column also counts as one more, empty cell.
        if (row.cells_.size() > width) row.Fail("more cells than columns", row.cells_[width]);
        row.cells_.resize(width);
        table.rows_.push_back(row);
    }
    return table;
}

// Returns the first match in file order. The pointer refers into the table's own rows, so it must
// not outlive them.
const Row* Table::Find(std::string_view column, std::string_view value) const {
    const auto found =
        std::ranges::find_if(rows_, [&](const Row& row) { return row.OptionalText(column) == value; });
    return found == rows_.end() ? nullptr : &*found;
}

const Row& Table::Get(std::string_view column, std::string_view value, const Row* referrer) const {
    if (const Row* row = Find(column, value)) return *row;
    const std::string problem = file_ + " has no row with this " + std::string(column);
    // Blames the row that holds the reference, since that is where a wrong name has to be
    // corrected.
    if (referrer) referrer->Fail(problem, value);
    throw TableError(problem + ": \"" + std::string(value) + '"');
}

void Table::RequireUnique(std::string_view column) const {
    // The views point into cells that stay put during the loop. Text also rejects empty cells, and
    // of two equal values the later row is reported.
    std::set<std::string_view> seen;
    for (const Row& row : rows_) {
        const std::string& value = row.Text(column);
        if (!seen.insert(value).second) row.Fail("repeated " + std::string(column), value);
    }
}

}  // namespace quorix::content
