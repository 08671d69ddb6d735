/*
 * Damages a text in a repeatable way. Mutate parses it, lists every value in the tree and changes
 * one, or else spoils the raw characters through Garble. A string that itself starts like a JSON
 * object goes through Mutate again, so damage also reaches documents kept inside documents.
 */
#include "faults/mutator.h"

#include <nlohmann/json.hpp>
#include <vector>

namespace quorix {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kOddNumbers[] = {"0",   "-1",  "1",    "2",          "7",           "61",
                                       "146", "999", "1e38", "2147483647", "-2147483648", "-0.5"};
constexpr const char* kOddTexts[] = {"",   "0",     "1",   "-1",      "X",          "99999999999",
                                     "{}", "{0}%s", "nan", "<color=", "2147483647", "9999/12/31 23:59:59"};
// Each of these, like the odd numbers, is parsed with exceptions on and so must be valid JSON.
constexpr const char* kOddValues[] = {"null", "true", "[]", "{}", "[null]", "\"7\"", "3", "1e300"};
constexpr int kLongTextLength = 3000;
constexpr int kDeepNesting = 50'000;
constexpr int kManyCopies = 12;

int Below(size_t count, RandomStream& dice) {
    return dice.Range(0, static_cast<int>(count));
}

template <size_t Count>
const char* AnyOf(const char* const (&texts)[Count], RandomStream& dice) {
    return texts[Below(Count, dice)];
}

void CollectValues(Json& value, std::vector<Json*>& values) {
    // A container comes before its children: {"a": [1, 2]} yields four entries. The pointers hold
    // only until the document is changed, so one list serves one change.
    values.push_back(&value);
    if (!value.is_structured()) return;
    for (Json& child : value) CollectValues(child, values);
}

std::string MutateString(const std::string& text, RandomStream& dice) {
    if (text.starts_with('{')) return Mutate(text, dice);
    return Below(10, dice) == 0 ? std::string(kLongTextLength, 'W') : AnyOf(kOddTexts, dice);
}

void MutateValue(Json& value, RandomStream& dice) {
    // Mostly of the same type, because a wrong type only ever meets the parser.
    if (Below(8, dice) == 0 || value.empty()) {
        // Null, [] and {} count as empty and end here, so the last branches always have a child to
        // pick.
        value = Json::parse(AnyOf(kOddValues, dice));
    } else if (value.is_string()) {
        value = MutateString(value.get<std::string>(), dice);
    } else if (value.is_boolean()) {
        value = !value.get<bool>();
    } else if (value.is_number()) {
        value = Json::parse(AnyOf(kOddNumbers, dice));
    } else if (const auto child = std::next(value.begin(), Below(value.size(), dice));
               value.is_array() && Below(2, dice) == 0) {
        // Copied first, since child points into the array that the insertion may move.
        value.insert(value.end(), kManyCopies, Json(*child));
    } else {
        value.erase(child);
    }
}

std::string Garble(std::string text, RandomStream& dice) {
    // The place moves on to an ASCII character or the end, so no edit splits a longer character;
    // dump would throw on the invalid UTF-8.
    const auto isAscii = [&](size_t place) { return static_cast<unsigned char>(text[place]) < 0x80; };
    size_t place = Below(text.size(), dice);
    while (place < text.size() && !isAscii(place)) ++place;
    switch (Below(6, dice)) {
        case 0: return text.substr(0, place);
        case 1: return text.insert(place, kDeepNesting, '[');
        case 2: return AnyOf(kOddTexts, dice);
        case 3: return AnyOf(kOddValues, dice);
        default: return text.replace(place, 1, 1, static_cast<char>(Below(0x80, dice)));
    }
}

}  // namespace

std::string Mutate(const std::string& text, RandomStream& dice) {
    Json document = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    // A bare number, such as the gold, has no parts to pick and is garbled, as is text that does
    // not parse.
    if (!document.is_structured() || Below(6, dice) == 0) return Garble(text, dice);
    std::vector<Json*> values;
    CollectValues(document, values);
    MutateValue(*values[Below(values.size(), dice)], dice);
    return document.dump();
}

std::string WithAmounts(const std::string& text, int amount) {
    Json leaves = Json::parse(text).flatten();
    for (const auto& [path, value] : leaves.items()) {
        // The leaves are listed by path: one at /0/LV would be set, one at /0/ID keeps its value.
        if (value.is_number() && !path.ends_with("ID") && !path.ends_with("Id")) value = amount;
    }
    return leaves.unflatten().dump();
}

bool IsJson(const std::string& text) {
    return Json::accept(text);
}

}  // namespace quorix
