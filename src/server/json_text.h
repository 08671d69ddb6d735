/// Reads the JSON that clients send. Whatever does not have the expected shape is a BadRequest.
#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string_view>

namespace quorix::server {

using Json = nlohmann::ordered_json;

/// Objects and arrays may stand at most this many inside one another; one more is refused as it opens, even
/// when it is empty. Copying and writing JSON recurse, so unbounded nesting would overflow the stack.
inline constexpr std::size_t kMaxJsonDepth = 16;

/// Refuses a text nested more than `maxDepth` deep.
Json ParseObject(std::string_view text, std::size_t maxDepth = kMaxJsonDepth);
/// The array that the object in `text` holds under `key`.
Json ParseList(std::string_view text, const char* key);
int IntegerField(const Json& object, const char* key);

}  // namespace quorix::server
