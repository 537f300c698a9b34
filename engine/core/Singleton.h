#pragma once

#include <utility>

namespace engine {

// A value that is never destroyed, so that nothing depends on the order in which statics go at exit.
template <class T>
class Lasting {
public:
    template <class... Args>
    explicit Lasting(Args&&... args) : value(std::forward<Args>(args)...) {}
    ~Lasting() {}

    T& operator*() { return value; }
    T* operator->() { return &value; }

private:
    union {
        T value;
    };
};

// Gives T its one instance, made on first use.
template <class T>
class Singleton {
public:
    static T& getInstance() {
        static Lasting<T> instance;
        return *instance;
    }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() = default;
};

}  // namespace engine
