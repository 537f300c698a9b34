#pragma once

#include <jni.h>

#include "host/JavaSide.h"

namespace bonbon::jni {

// Calls the static methods of the classes in the package isle.bonbon. A method that is missing is skipped, and what
// one throws is logged and goes no further. It belongs to the thread that `env` belongs to.
class JniJava : public engine::JavaSide {
public:
    explicit JniJava(JNIEnv& env) : env(env) {}

    void call(engine::JavaMethod method) override;
    void call(engine::JavaMethod method, const std::string& argument) override;
    // Nothing also when the method throws.
    std::optional<std::string> ask(engine::JavaMethod method) override;

private:
    JNIEnv& env;
};

}  // namespace bonbon::jni
