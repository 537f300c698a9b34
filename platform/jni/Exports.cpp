// All that libbonbon.so exports. The classes under java/ declare these methods and say what they mean.

#include <jni.h>

#include <cstring>
#include <span>
#include <stdexcept>

#include "graphics/Image.h"
#include "host/Renderer.h"
#include "input/Input.h"
#include "jni/JavaStrings.h"
#include "jni/Library.h"
#include "scene/Director.h"
#include "services/Server.h"

namespace {

using namespace engine;
using namespace bonbon::jni;

// As in Game.java.
enum class TouchPhase : jint { Down, Move, Up, Cancel };

// Runs a request inside serve() with the application as its argument. launchedApp() is called
// within the lambda, so that what it throws before the launch reaches serve() and becomes a Java
// exception.
void whileLaunched(JNIEnv* env, const std::function<void(Application&)>& request) {
    library().serve(*env, [&] { request(library().launchedApp()); });
}

void report(JNIEnv* env, const char* className, const char* method, jstring text = nullptr) {
    // The reports made by BONBON_REPORT carry no text, and the null they leave here becomes an
    // empty string.
    library().serve(*env, [&] { library().report(className, method, fromJava(*env, text)); });
}

void touch(TouchPhase phase, Vec2 point) {
    switch (phase) {
        case TouchPhase::Down: return input().press(point);
        case TouchPhase::Move: return input().moveAtNextStep(point);
        case TouchPhase::Up: return input().release(point);
        case TouchPhase::Cancel: return input().cancel();
    }
    // TouchPhase{phase} takes whatever number Java sends, so a 7 matches no case and ends up here.
    throw std::invalid_argument("there is no such phase of a touch");
}

void drawInto(JNIEnv& env, jobject buffer) {
    director().draw();
    const Image window = host().renderer->readWindow();
    // A view into `window`, which has to stay alive until the copy is done.
    const auto bytes = std::as_bytes(window.pixels());
    void* const target = buffer ? env.GetDirectBufferAddress(buffer) : nullptr;
    // The address is null for a buffer that is not direct. A window of 1280 by 720 needs 1280 *
    // 720 * 4 = 3,686,400 bytes; a larger buffer is accepted and filled from its start.
    if (!target || env.GetDirectBufferCapacity(buffer) < std::ssize(bytes)) {
        throw std::invalid_argument("drawing needs a direct buffer with four bytes for each pixel");
    }
    std::memcpy(target, bytes.data(), bytes.size());
}

}  // namespace

// Java finds a native method by the name of its symbol, so Game and launch must give exactly
// Java_isle_bonbon_Game_launch. A class or method renamed on one side only is no longer found.
#define BONBON_EXPORT(className, method) extern "C" JNIEXPORT void JNICALL Java_isle_bonbon_##className##_##method
// The same two words form the symbol and, as strings, the names that report() passes on, so the
// two cannot drift apart.
#define BONBON_REPORT(className, method)                     \
    BONBON_EXPORT(className, method)(JNIEnv * env, jclass) { \
        report(env, #className, #method);                    \
    }

// The VM calls this while it loads the library, before the exports below can be reached. It does
// not go through serve(), so the loading thread is not yet taken for the game's.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM*, void*) {
    library().load();
    return JNI_VERSION_1_6;
}

// ---- Running the game.

BONBON_EXPORT(Game, launch)
(JNIEnv* env, jclass, jint width, jint height, jint notch, jstring resources, jstring data, jstring server) {
    library().serve(*env, [&] {
        const Size size{static_cast<float>(width), static_cast<float>(height)};
        // The notch is cut from the left edge: with a width of 2400 and a notch of 100, the safe
        // area starts at 100 and is 2300 wide.
        const auto left = static_cast<float>(notch);
        // Set before launch(), which already runs the application's onLaunch(). A null leaves the
        // address as it is.
        if (server) bonbon::server().setAddress(fromJava(*env, server));
        library().launch(*env, {.windowSize = size,
                                .safeArea = {{left, 0}, {size.width - left, size.height}},
                                .resourceFolder = fromJava(*env, resources),
                                .writableFolder = fromJava(*env, data)});
    });
}

BONBON_EXPORT(Game, step)(JNIEnv* env, jclass) {
    whileLaunched(env, [](Application&) { director().step(); });
}

BONBON_EXPORT(Game, draw)(JNIEnv* env, jclass, jobject pixels) {
    whileLaunched(env, [&](Application&) { drawInto(*env, pixels); });
}

BONBON_EXPORT(Game, touch)(JNIEnv* env, jclass, jint phase, jfloat x, jfloat y) {
    whileLaunched(env, [&](Application&) { touch(TouchPhase{phase}, {x, y}); });
}

BONBON_EXPORT(Game, back)(JNIEnv* env, jclass) {
    whileLaunched(env, [](Application&) { input().releaseBackKey(); });
}

BONBON_EXPORT(Game, background)(JNIEnv* env, jclass) {
    whileLaunched(env, [](Application& app) {
        // Any touch is called off before the application hears that it goes to the background.
        input().cancel();
        app.onBackground();
    });
}

BONBON_EXPORT(Game, foreground)(JNIEnv* env, jclass) {
    whileLaunched(env, &Application::onForeground);
}

// ---- What the app reports.

BONBON_REPORT(ADSplashActivity, onSplashClose)
BONBON_REPORT(ADBannerManager, onBannerSuccess)
BONBON_REPORT(ADBannerManager, onBannerClose)
BONBON_REPORT(ADInterstialManager, onInterstitialSuccess)
BONBON_REPORT(ADInterstialManager, onInterstitialCloseComplete)
BONBON_REPORT(ADATInterstialManager, onInterstitialSuccess)
BONBON_REPORT(ADATInterstialManager, onInterstitialCloseComplete)
BONBON_REPORT(ADRewardVideoManager, onRewardVideoSuccess)
BONBON_REPORT(ADRewardVideoManager, onRewardVideoCloseComplete)
BONBON_REPORT(ADRewardVideoManager, onRewardVideoClose)
BONBON_REPORT(ADRewardVideoManager, onRewardVideoFailed)

BONBON_EXPORT(APPListManager, setAppList)(JNIEnv* env, jclass, jstring packages) {
    report(env, "APPListManager", "setAppList", packages);
}
