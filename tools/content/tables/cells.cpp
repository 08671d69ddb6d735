/*
 * Reads the integers, name-value pairs and ranges packed into table cells, reporting a number out
 * of bounds against its row.
 */
#include "tables/cells.h"

#include <fmt/core.h>

#include <cmath>

namespace quorix::content {

int ToIntWithin(const Row& row, std::string_view value, int lowest, int highest) {
    const int number = row.ToInt(value);
    if (number < lowest || number > highest)
        row.Fail(fmt::format("not within {} to {}", lowest, highest), value);
    return number;
}

NamedValue::NamedValue(std::string_view text, std::string_view separator) {
    const std::size_t cut = text.find(separator);
    // When nothing is found cut is npos, so this takes the whole text.
    name = text.substr(0, cut);
    if (cut != std::string_view::npos) value = text.substr(cut + separator.size());
}

Range::Range(const Row& row, std::string_view column, int lowest, int highest) {
    const NamedValue ends(row.Text(column), "..");
    if (ends.value.empty()) row.Fail("not a range such as 10..18", row.Text(column));
    first_ = ToIntWithin(row, ends.name, lowest, highest);
    // Bounded below by first_, so a range may be flat but cannot fall.
    last_ = ToIntWithin(row, ends.value, first_, highest);
}

int Range::At(int step, int stepCount) const {
    // Guards the division by stepCount - 1. Over 5 steps 10..18 gives 10, 12, 14, 16, 18; over 4
    // it rounds to 10, 13, 15, 18.
    if (stepCount < 2) return first_;
    return first_ +
           static_cast<int>(std::lround(static_cast<double>(last_ - first_) * step / (stepCount - 1)));
}

}  // namespace quorix::content
