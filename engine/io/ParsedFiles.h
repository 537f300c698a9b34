#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>

namespace engine {

// What a parser throws at content that is not as its format says.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::shared_ptr<const void> findOrParse(std::type_index type, const std::string& file,
                                        const std::function<std::shared_ptr<const void>()>& parse);

// What `read(file)` gives, kept until the director's next purge. A FormatError is logged, once, and gives a default T.
template <class T>
std::shared_ptr<const T> parsedFile(const std::string& file, T (*read)(const std::string& file)) {
    const auto parsed = findOrParse(typeid(T), file, [&] { return std::make_shared<const T>(read(file)); });
    return parsed ? std::static_pointer_cast<const T>(parsed) : std::make_shared<const T>();
}

}  // namespace engine
