#pragma once

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <string>
#include <string_view>

#include "headless/Recording.h"
#include "scene/Node.h"

// What drive tells its caller, as JSON.
namespace drive {

using JsonWriter = rapidjson::Writer<rapidjson::StringBuffer>;

// Without its namespace.
std::string classOf(const engine::Node& node);

void writeText(JsonWriter& out, const char* key, std::string_view text);
// With all below it.
void writeNode(JsonWriter& out, const engine::Node& node);
void writeEvent(JsonWriter& out, const platform::Event& event);

}  // namespace drive
