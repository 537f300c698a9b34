/*
 * Calls static Java methods that are looked up by name and signature on every call. A StaticCall
 * opens a frame for local references, finds the class and the method, makes the call and closes
 * the frame when it goes out of scope. Exceptions are cleared and logged along the way, because
 * JNI allows hardly any call while one is pending.
 */
#include "jni/JniJava.h"

#include "core/Log.h"
#include "jni/JavaStrings.h"

namespace bonbon::jni {
namespace {

using engine::JavaMethod;

constexpr const char* kAnswersText = "()Ljava/lang/String;";

// Clears the pending exception, if there is one, and says what it was.
std::optional<std::string> takeException(JNIEnv& env) {
    if (!env.ExceptionCheck()) return std::nullopt;
    const jthrowable thrown = env.ExceptionOccurred();
    // Has to come before the lookup of toString, which may not run with an exception pending.
    env.ExceptionClear();

    const jmethodID toString = env.GetMethodID(env.GetObjectClass(thrown), "toString", kAnswersText);
    const jobject description = toString ? env.CallObjectMethod(thrown, toString) : nullptr;
    // toString() can throw as well. That second exception is cleared below, so none is left
    // pending either way.
    if (!env.ExceptionCheck()) return fromJava(env, static_cast<jstring>(description));
    env.ExceptionClear();
    return "an exception that cannot describe itself";
}

// One call of a static method, from looking it up to letting go of every local reference that it has made.
class StaticCall {
public:
    // The frame comes first, so that the class reference already belongs to it. Each step needs
    // the one before, and a failed step leaves its exception pending, so one check at the end
    // covers them all.
    StaticCall(JNIEnv& env, JavaMethod method, const char* signature)
        : env(env), method(method), hasFrame(env.PushLocalFrame(kMostReferences) == JNI_OK) {
        if (hasFrame) owner = env.FindClass(fmt::format("isle/bonbon/{}", method.className).c_str());
        if (owner) id = env.GetStaticMethodID(owner, std::string(method.name).c_str(), signature);
        if (const auto reason = takeException(env)) {
            engine::logNote("{}.{} is skipped: {}", method.className, method.name, *reason);
        }
    }
    StaticCall(const StaticCall&) = delete;
    ~StaticCall() {
        // Frees the references made since the constructor. ask() has copied its answer into a
        // std::string by then.
        if (hasFrame) env.PopLocalFrame(nullptr);
    }

    bool isFound() const { return id != nullptr; }

    void run(auto... arguments) {
        // Making the argument may have failed and left an exception pending; the method is then
        // not called.
        if (hasThrown()) return;
        env.CallStaticVoidMethod(owner, id, arguments...);
        hasThrown();
    }

    std::optional<std::string> ask() {
        const jobject answer = env.CallStaticObjectMethod(owner, id);
        if (hasThrown()) return std::nullopt;
        return fromJava(env, static_cast<jstring>(answer));
    }

private:
    // A call that throws uses five: the class, the argument, the exception, the exception's class
    // and its description.
    static constexpr jint kMostReferences = 8;

    bool hasThrown() {
        const auto thrown = takeException(env);
        if (thrown) engine::logProblem("{}.{} threw {}", method.className, method.name, *thrown);
        return thrown.has_value();
    }

    JNIEnv& env;
    JavaMethod method;
    bool hasFrame;
    jclass owner = nullptr;
    jmethodID id = nullptr;
};

}  // namespace

void JniJava::call(JavaMethod method) {
    if (StaticCall call(env, method, "()V"); call.isFound()) call.run();
}

void JniJava::call(JavaMethod method, const std::string& argument) {
    // `call` lives until the end of the statement, so the Java string is made inside its frame and
    // freed with it.
    if (StaticCall call(env, method, "(Ljava/lang/String;)V"); call.isFound()) call.run(toJava(env, argument));
}

std::optional<std::string> JniJava::ask(JavaMethod method) {
    StaticCall call(env, method, kAnswersText);
    return call.isFound() ? call.ask() : std::nullopt;
}

}  // namespace bonbon::jni
