/// Reads the JSON that clients send. Whatever does not have the expected shape is a BadRequest.
#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

namespace quorix::server {

using Json = nlohmann::ordered_json;

Json ParseObject(std::string_view text);
/// The array that the object in `text` holds under `key`.
Json ParseList(std::string_view text, const char* key);
int IntegerField(const Json& object, const char* key);

}  // namespace quorix::server
