#include "server/json_text.h"

#include <limits>
#include <string>

#include "server/bad_request.h"

namespace quorix::server {
namespace {

// Copying and writing JSON recurse, so unbounded nesting would overflow the stack.
constexpr int kMaxDepth = 16;

bool RefuseDeepNesting(int depth, Json::parse_event_t, Json&) {
    if (depth > kMaxDepth) throw BadRequest("JSON nested too deeply");
    return true;
}

}  // namespace

Json ParseObject(std::string_view text) {
    Json value = Json::parse(text, RefuseDeepNesting, /*allow_exceptions=*/false);
    if (!value.is_object()) throw BadRequest("not a JSON object");
    return value;
}

Json ParseList(std::string_view text, const char* key) {
    Json object = ParseObject(text);
    Json& list = object[key];
    if (!list.is_array()) throw BadRequest(std::string("no list ") + key);
    return std::move(list);
}

int IntegerField(const Json& object, const char* key) {
    const auto field = object.find(key);
    if (field == object.end() || !field->is_number_integer() ||
        std::abs(field->get<double>()) > std::numeric_limits<int>::max()) {
        throw BadRequest(std::string("no integer ") + key);
    }
    return field->get<int>();
}

}  // namespace quorix::server
