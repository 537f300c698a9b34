#pragma once

#include <rapidjson/document.h>

#include <optional>
#include <string>
#include <string_view>

namespace engine {

using Json = rapidjson::Value;

// Parses without recursion, so no nesting can overflow the stack.
std::optional<rapidjson::Document> parseJson(std::string_view text);

// Null unless `object` is an object that has the member.
const Json* findMember(const Json& object, const char* name);
// Nothing unless the member is there and has that type.
std::optional<std::string> stringMember(const Json& object, const char* name);
std::optional<int> intMember(const Json& object, const char* name);

}  // namespace engine
