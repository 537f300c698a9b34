/*
 * Puts nodes and events into JSON through a writer that the caller owns. writeNode goes down the
 * tree depth first and writes one object per node, with its state, its place in the window, the
 * content its type has, and its children. Text values go through writeText, which mends their
 * UTF-8, and fractional numbers through writeNumber, which rounds them. writeText and writeContent
 * add members to an object that must already be open, while writeNode and writeEvent open and
 * close their own.
 */
#include "drive/Reports.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "core/Utf8.h"
#include "particles/ParticleSystem.h"
#include "ui/BitmapLabel.h"
#include "ui/Label.h"
#include "ui/LoadingBar.h"

namespace drive {
namespace {

using namespace engine;

// To a thousandth, which hides the noise of floats. JSON has no word for what is not a number.
void writeNumber(JsonWriter& out, double value) {
    // Adding 0.0 turns a negative zero into a plain one: -0.0001 rounds to -0, which would be
    // printed with its sign. The writer refuses NaN and infinity by default, which would leave a
    // key without a value, hence the null.
    std::isfinite(value) ? out.Double(std::round(value * 1000) / 1000 + 0.0) : out.Null();
}

void writeNumbers(JsonWriter& out, const char* key, std::initializer_list<float> values) {
    out.Key(key);
    out.StartArray();
    for (const float value : values) writeNumber(out, value);
    out.EndArray();
}

void writeContent(JsonWriter& out, const Node& node) {
    const auto writeFile = [&](const std::string& file) {
        if (!file.empty()) writeText(out, "file", file);
    };
    // The casts match derived classes too, so a subclass of Label still reports its text. A node
    // of none of these types adds no member.
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) writeFile(sprite->getFile());
    if (const auto* emitter = dynamic_cast<const ParticleSystem*>(&node)) writeFile(emitter->getFile());
    if (const auto* label = dynamic_cast<const Label*>(&node)) writeText(out, "text", label->getString());
    if (const auto* label = dynamic_cast<const BitmapLabel*>(&node)) writeText(out, "text", label->getString());
    if (const auto* bar = dynamic_cast<const LoadingBar*>(&node)) {
        out.Key("percent");
        writeNumber(out, bar->getPercent());
    }
}

}  // namespace

std::string classOf(const Node& node) {
    // __cxa_demangle hands out memory from malloc, so free has to release it. On failure it gives
    // null, and the name falls back to "Node".
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
    const std::string name = demangled ? demangled.get() : "Node";
    // The search goes backwards from the first '<', so colons inside template arguments do not
    // count: "a::Box<b::C>" becomes "Box<b::C>". Without a '<' it starts from the end.
    const std::size_t colon = name.rfind(':', name.find('<'));
    return colon == std::string::npos ? name : name.substr(colon + 1);
}

void writeText(JsonWriter& out, const char* key, std::string_view text) {
    const std::string valid = mendUtf8(text);
    out.Key(key);
    // The length is passed along, so a zero byte inside the text does not cut it short.
    out.String(valid.data(), static_cast<rapidjson::SizeType>(valid.size()));
}

void writeNode(JsonWriter& out, const Node& node) {
    out.StartObject();
    writeText(out, "class", classOf(node));
    writeText(out, "name", node.getName());
    out.Key("tag");
    out.Int(node.getTag());
    out.Key("visible");
    out.Bool(node.isVisible());
    out.Key("opacity");
    out.Int(node.getOpacity());

    const Vec2 at = node.getWindowPosition();
    // The content's rectangle, in the node's own coordinates, goes through the full transform, so
    // the scale and place of its ancestors are part of the box.
    const Rect box = node.getTransformToWindow().apply(Rect{{}, node.getContentSize()});
    writeNumbers(out, "at", {at.x, at.y});
    writeNumbers(out, "box", {box.left(), box.bottom(), box.size.width, box.size.height});
    writeContent(out, node);

    out.Key("children");
    out.StartArray();
    // Children are not filtered, so hidden ones are listed with everything below them.
    for (const Node* child : node.getChildren()) writeNode(out, *child);
    out.EndArray();
    out.EndObject();
}

void writeEvent(JsonWriter& out, const platform::Event& event) {
    out.StartObject();
    // The kind is itself the key, so readers tell events apart by their first member. An argument
    // that is present but empty is still written.
    writeText(out, event.kindName(), event.text);
    if (event.argument) writeText(out, "arg", *event.argument);
    out.EndObject();
}

}  // namespace drive
