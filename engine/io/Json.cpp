/*
 * Wraps RapidJSON so that bad text, a missing member or a wrong type comes back as nothing instead
 * of tripping the library's assertions.
 */
#include "io/Json.h"

namespace engine {

std::optional<rapidjson::Document> parseJson(std::string_view text) {
    // The parser takes a zero byte for the end, and would not see what follows it.
    if (text.empty() || text.find('\0') != std::string_view::npos) return std::nullopt;
    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    if (document.HasParseError()) return std::nullopt;
    return document;
}

const Json* findMember(const Json& object, const char* name) {
    if (!object.IsObject()) return nullptr;
    // Of members with the same name, the first is found.
    const auto member = object.FindMember(name);
    return member == object.MemberEnd() ? nullptr : &member->value;
}

std::optional<std::string> stringMember(const Json& object, const char* name) {
    const Json* value = findMember(object, name);
    if (!value || !value->IsString()) return std::nullopt;
    // The length is passed because an escaped zero character may stand inside the string.
    return std::string(value->GetString(), value->GetStringLength());
}

std::optional<int> intMember(const Json& object, const char* name) {
    const Json* value = findMember(object, name);
    // True for whole numbers that fit an int: 3 passes, while 3.0 and 3000000000 do not.
    if (!value || !value->IsInt()) return std::nullopt;
    return value->GetInt();
}

}  // namespace engine
