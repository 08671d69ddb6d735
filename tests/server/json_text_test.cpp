/*
 * Pins down how client text becomes JSON: ParseObject must agree with the library on valid
 * objects, refuse anything else, and stop at sixteen levels of nesting, while ParseList picks one
 * array out of such an object. Outcome flattens a result or a refusal into one string, so that a
 * table can hold both kinds of expectation.
 */
#include "server/json_text.h"

#include <gtest/gtest.h>

#include <string>

#include "server/bad_request.h"

namespace quorix::server {
namespace {

std::string Repeated(std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

/// `depth` objects, the innermost holding a number.
std::string Nested(int depth) {
    // The depth must be at least 1. Nested(2) gives {"k":{"k":1}}, one wrapper around the
    // innermost object.
    return Repeated(R"({"k":)", depth - 1) + R"({"k":1})" + std::string(depth - 1, '}');
}

/// What ParseObject makes of `text`, or why it refuses it.
std::string Outcome(const std::string& text) {
    // Only BadRequest counts as a refusal; another exception type escapes and fails the test.
    try {
        return ParseObject(text).dump();
    } catch (const BadRequest& refusal) {
        return std::string("refused: ") + refusal.what();
    }
}

TEST(JsonText, ObjectsAreReadAsTheLibraryReadsThem) {
    const std::string big(1000, 'x');
    const std::string texts[] = {
        R"({})",
        R"({"o":{},"a":[],"s":"","n":null,"t":true,"f":false})",
        R"({"i":-5,"u":18446744073709551615,"f":0.25,"e":1e3,"z":-0})",
        R"({"s":"a\"b\\c\/\n\t\u00e9\ud83d\ude00"})",
        R"({"b":2,"a":1,"b":3})",
        R"({"a":{"x":1},"b":0,"a":[2]})",
        R"({"in":{"in":{"big":")" + big + R"(","k1":1,"k2":[1,{"k":2}]},"k1":1,"k2":2},"k1":1})",
        R"( {"list":[[],[{}],[1,"2",[3.5]]]} )",
    };
    // Comparing dumps makes key order and repeated keys count as well: where a key comes twice,
    // the library keeps the last value.
    for (const std::string& text : texts) EXPECT_EQ(Outcome(text), Json::parse(text).dump()) << text;
}

// A dump cannot tell a signed 5 from an unsigned one, so the types are checked here. The big value
// is the largest that 64 unsigned bits hold, too large for a signed number.
TEST(JsonText, NumbersKeepTheirKind) {
    const Json object = ParseObject(R"({"i":-5,"u":5,"big":18446744073709551615,"f":5.0})");
    EXPECT_EQ(object["i"].type(), Json::value_t::number_integer);
    EXPECT_EQ(object["u"].type(), Json::value_t::number_unsigned);
    EXPECT_EQ(object["big"].get<std::uint64_t>(), 18446744073709551615u);
    EXPECT_EQ(object["f"].type(), Json::value_t::number_float);
}

// Objects and arrays count alike: one object around 15 arrays is 16 deep and passes, while one
// around 16 arrays is refused.
TEST(JsonText, OnlyWholeObjectsNestedAtMostSixteenDeepAreRead) {
    constexpr char kNotAnObject[] = "refused: not a JSON object";
    constexpr char kTooDeep[] = "refused: JSON nested too deeply";
    // Seventeen objects are opened and none is closed. The text is broken as well as too deep, and
    // depth must be the reason given, so the limit has to act during reading, before the end is
    // reached.
    const std::string keyInTheSeventeenth = Repeated(R"({"k":)", 17);
    const struct {
        std::string text;
        std::string outcome;
    } cases[] = {
        {"", kNotAnObject},
        {"[]", kNotAnObject},
        {"1", kNotAnObject},
        {R"("text")", kNotAnObject},
        {"null", kNotAnObject},
        {R"({"a":})", kNotAnObject},
        {R"({"a":1,})", kNotAnObject},
        {R"({"a" 1})", kNotAnObject},
        {R"({"a":[1,2)", kNotAnObject},
        {R"({"a":"b)", kNotAnObject},
        {R"({} {})", kNotAnObject},
        {R"({"a":"\x"})", kNotAnObject},
        {Nested(16), Json::parse(Nested(16)).dump()},
        {R"({"a":)" + Repeated("[", 15) + std::string(15, ']') + "}",
         R"({"a":)" + Repeated("[", 15) + std::string(15, ']') + "}"},
        {Nested(17), kTooDeep},
        {R"({"a":)" + Repeated("[", 16) + std::string(16, ']') + "}", kTooDeep},
        {R"({"a":)" + Repeated("[", 16) + "1" + std::string(16, ']') + "}", kTooDeep},
        {keyInTheSeventeenth, kTooDeep},
        {keyInTheSeventeenth + "}", kTooDeep},
        {Repeated(R"({"k":)", 16) + R"({"k")", kTooDeep},
    };
    for (const auto& [text, outcome] : cases) EXPECT_EQ(Outcome(text), outcome) << text.substr(0, 120);
}

TEST(JsonText, AListIsTheArrayUnderItsKey) {
    EXPECT_EQ(ParseList(R"({"other":1,"L":[1,{"a":2}]})", "L").dump(), R"([1,{"a":2}])");
    // An object, a text that merely looks like an array, and a missing key are each refused rather
    // than taken as an empty list.
    for (const char* text : {R"({"L":{}})", R"({"L":"[]"})", R"({"M":[]})"}) {
        EXPECT_THROW(ParseList(text, "L"), BadRequest) << text;
    }
}

}  // namespace
}  // namespace quorix::server
