/*
 * Helpers for trimming, splitting, replacing, number parsing and readable type names. Trim and
 * Split return views into the caller's characters, which must outlive the results. Both number
 * parsers share one template.
 */
#include "engine/core/text.h"

#include <cxxabi.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace quorix {
namespace {

template <class T>
std::optional<T> TryParse(std::string_view text) {
    text = Trim(text);
    // from_chars takes no leading plus, so one is dropped; "+-5" keeps its plus and fails instead
    // of becoming -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // Stopping before the end rejects "12px"; the finite check rejects "inf" and "nan", which
    // from_chars accepts for floats.
    if (result.ec != std::errc{} || result.ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // With `<=`, a closing separator still yields its empty piece: "a," gives "a" and "".
    for (size_t start = 0; !text.empty() && start <= text.size();) {
        const size_t end = std::min(text.find(separator, start), text.size());
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    if (from.empty()) return text;
    // The search resumes behind the inserted text, so replacing "a" with "aa" ends.
    for (size_t at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::optional<int> TryParseInt(std::string_view text) {
    return TryParse<int>(text);
}

std::optional<float> TryParseFloat(std::string_view text) {
    return TryParse<float>(text);
}

std::string TypeName(const std::type_info& type) {
    // The demangled buffer comes from malloc, hence free; it is null on failure.
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    const std::string readable = name ? name.get() : type.name();
    return ReplaceAll(ReplaceAll(readable, "quorix::", ""), "(anonymous namespace)::", "");
}

}  // namespace quorix
