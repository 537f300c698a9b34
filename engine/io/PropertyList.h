#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A value of an XML property list. Asking for what is not there, or for the wrong type, gives an empty value or the
// fallback.
class Property {
public:
    // What cannot be read is logged and gives an empty value.
    static Property load(const std::string& file);

    bool isEmpty() const;
    bool isArray() const;
    bool isDictionary() const;

    const std::vector<Property>& items() const;
    const Property& operator[](std::string_view key) const;

    std::string asString() const;
    float asFloat(float fallback = 0) const;
    bool asBool(bool fallback = false) const;

private:
    class Reader;
    enum class Kind { Empty, Plain, Array, Dictionary };

    Kind kind = Kind::Empty;
    std::string text;
    std::vector<std::string> keys;  // of a dictionary, one for each of its values
    std::vector<Property> values;
};

}  // namespace engine
