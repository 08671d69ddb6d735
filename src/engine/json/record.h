#pragma once

#include <string_view>
#include <tuple>

/// Makes the enclosing class a record: names its stored fields once, in the order of the stored text.
/// Write it in a public section, after the fields. engine/json/json.h then reads and writes the class.
#define QUORIX_RECORD(Type, ...)                                  \
    static constexpr std::string_view kRecordName = #Type;        \
    static constexpr std::string_view kFieldNames = #__VA_ARGS__; \
    auto StoredFields() {                                         \
        return std::tie(__VA_ARGS__);                             \
    }                                                             \
    auto StoredFields() const {                                   \
        return std::tie(__VA_ARGS__);                             \
    }

namespace quorix::json {

template <class T>
concept Record = requires {
    T::kFieldNames;
};

/// Calls `visit(name, field)` for each stored field, in order.
template <Record T, class Visitor>
void ForEachField(T& record, Visitor&& visit) {
    std::string_view names = T::kFieldNames;
    const auto nextName = [&names] {
        names.remove_prefix(names.find_first_not_of(", "));
        const std::string_view name = names.substr(0, names.find_first_of(", "));
        names.remove_prefix(name.size());
        return name;
    };
    std::apply([&](auto&... fields) { (visit(nextName(), fields), ...); }, record.StoredFields());
}

}  // namespace quorix::json
