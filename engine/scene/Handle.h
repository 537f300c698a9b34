#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace engine {

// Keeps a node alive. A parent holds its children this way; anything else rarely needs to.
template <class T>
using Held = std::shared_ptr<T>;

template <class T>
Held<T> hold(T& node) {
    return Held<T>(node.shared_from_this(), &node);
}

// Remembers a node without keeping it alive: it turns null when the node goes, at the end of the frame that removed it.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T& node) : life(node.weak_from_this()), node(&node) {}
    Handle(T* node) : Handle(node ? Handle(*node) : Handle()) {}

    T* get() const { return life.expired() ? nullptr : node; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const T* other) const { return get() == other; }

private:
    std::weak_ptr<const void> life;
    T* node = nullptr;
};

}  // namespace engine
