#pragma once

#include <string>
#include <string_view>

#include "common/table.h"
#include "framework/enum_utils.h"

/// The small notations used inside the cells of the design tables. Each blames its row for a bad value.
namespace quorix::content {

/// The enumeration member of that name.
template <class Enum>
Enum ToEnum(const Row& row, std::string_view name) {
    if (const std::optional<Enum> member = EnumUtils::Parse<Enum>(name)) return *member;
    std::string choices;
    for (const Enum member : EnumUtils::GetEnumValues<Enum>())
        choices.append(" ").append(EnumUtils::GetName(member));
    row.Fail("not one of" + choices, name);
}

/// The member that a cell names; an empty cell leaves `value` alone.
template <class Enum>
void ReadOptionalEnum(const Row& row, std::string_view column, Enum& value) {
    if (const std::string& name = row.OptionalText(column); !name.empty()) value = ToEnum<Enum>(row, name);
}

int ToIntWithin(const Row& row, std::string_view value, int lowest, int highest);

/// A text cut at the first separator, such as "hits=3". Without a separator it is all `name`.
struct NamedValue {
    NamedValue(std::string_view text, std::string_view separator);

    std::string name;
    std::string value;
};

/// "10..18": a number that rises evenly over a series of steps.
class Range {
public:
    Range(const Row& row, std::string_view column, int lowest, int highest);

    /// The number at `step`, counted from 0, of `stepCount`.
    int At(int step, int stepCount) const;

private:
    int first_ = 0;
    int last_ = 0;
};

}  // namespace quorix::content
