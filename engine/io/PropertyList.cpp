/*
 * Loads an XML property list into a tree of values and reads them leniently. Loading is all or
 * nothing: one bad element makes the whole file an empty value, and the file is logged. Lookups
 * that find nothing return a shared empty value, so they can be chained without checks, and
 * conversions give the caller's fallback.
 */
#include "io/PropertyList.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <pugixml.hpp>

#include "core/Log.h"
#include "core/Singleton.h"
#include "io/Files.h"

namespace engine {
namespace {

// Bounds the recursion of the reader. The outermost container is at depth 0, so 32 may lie within
// one another and the next is refused.
constexpr int kDeepestNesting = 32;

// One lasting object, so that references to it stay valid after the call.
const Property& nothing() {
    static Lasting<Property> empty;
    return *empty;
}

}  // namespace

// Turns XML elements into values; false for anything that a property list may not hold.
class Property::Reader {
public:
    static bool read(pugi::xml_node element, Property& value, int depth = 0) {
        const std::string_view name = element.name();
        if (name == "array" || name == "dict") {
            value.kind = name == "array" ? Kind::Array : Kind::Dictionary;
            return depth < kDeepestNesting && readChildren(element, value, depth + 1);
        }
        value.kind = Kind::Plain;
        if (name == "true" || name == "false") {
            value.text = name;
            return true;
        }
        value.text = element.child_value();
        return name == "string" || name == "real" || name == "integer" || name == "data" || name == "date";
    }

    static pugi::xml_node firstElement(pugi::xml_node parent) {
        return parent.find_child([](pugi::xml_node child) { return child.type() == pugi::node_element; });
    }

private:
    static bool readChildren(pugi::xml_node element, Property& value, int depth) {
        for (const pugi::xml_node child : element.children()) {
            if (child.type() != pugi::node_element) continue;
            // As many keys as values means that a key is due. After the key "a" there is 1 key and
            // no value, so the next element is read as its value.
            if (value.isDictionary() && value.keys.size() == value.values.size()) {
                if (std::string_view(child.name()) != "key") return false;
                value.keys.emplace_back(child.child_value());
            } else if (!read(child, value.values.emplace_back(), depth)) {
                return false;
            }
        }
        // A dictionary that ends on a key without a value is refused.
        return value.isArray() || value.keys.size() == value.values.size();
    }
};

Property Property::load(const std::string& file) {
    const auto content = readResource(file);
    if (!content) return {};

    pugi::xml_document document;
    const auto parsed =
        document.load_buffer(content->data(), content->size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    Property root;
    // Without a plist element the node is null and its name is empty, which the reader refuses.
    // What was read before a failure is dropped with `root`.
    if (parsed && Reader::read(Reader::firstElement(document.child("plist")), root)) return root;
    logBadFile(file, "not a property list");
    return {};
}

bool Property::isEmpty() const {
    return kind == Kind::Empty;
}

bool Property::isArray() const {
    return kind == Kind::Array;
}

bool Property::isDictionary() const {
    return kind == Kind::Dictionary;
}

const std::vector<Property>& Property::items() const {
    return isArray() ? values : nothing().values;
}

const Property& Property::operator[](std::string_view key) const {
    // Keys and values share their positions. The first of equal keys wins, and anything but a
    // dictionary has no keys and so finds nothing.
    const auto found = std::ranges::find(keys, key);
    return found == keys.end() ? nothing() : values[found - keys.begin()];
}

std::string Property::asString() const {
    return text;
}

float Property::asFloat(float fallback) const {
    const char* const end = text.data() + text.size();
    float number = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text must be a finite number: "1.5" gives 1.5, while "12px", " 12", "inf" and an
    // empty text give the fallback.
    return error == std::errc() && stop == end && std::isfinite(number) ? number : fallback;
}

bool Property::asBool(bool fallback) const {
    if (text == "true" || text == "false") return text == "true";
    // Numbers count as well: "0" is false and "2" is true. Other text, such as "yes", gives the
    // fallback by way of 1 or 0.
    return asFloat(fallback ? 1 : 0) != 0;
}

}  // namespace engine
