/*
 * Reads the options, fills in the engine's host and runs the game in a window until it ends.
 * Exceptions that reach main() become one line on stderr and a failing exit code; an answered
 * --help or --version ends with success and no game.
 */
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "GameApp.h"
#include "desktop/DesktopJava.h"
#include "desktop/Options.h"
#include "host/Host.h"
#include "sdl/MixerAudio.h"
#include "sdl/PangoTextSetter.h"
#include "sdl/ResourceFolder.h"
#include "sdl/Window.h"

namespace {

void play(const bonbon::desktop::Options& options) {
    engine::Host& host = engine::host();
    host.windowSize = options.size;
    host.safeArea = {{}, options.size};
    host.resourceFolder = platform::findResourceFolder();
    host.writableFolder = options.dataFolder;

    platform::PangoTextSetter textSetter;
    // The host keeps plain pointers to this and to the audio and Java objects below, which are
    // locals, so the game must run within this function.
    host.textSetter = &textSetter;

    const auto window = platform::Window::open(
        {.title = "Bonbon Isle", .size = options.size, .fullscreen = options.fullscreen, .icon = "desktop/icon.png"});
    platform::MixerAudio audio;
    bonbon::desktop::DesktopJava java(options.demo, platform::Window::requestQuit);
    host.audio = &audio;
    host.java = &java;

    bonbon::GameApp app({.server = options.server});
    // If the launch fails, the window's loop is not entered.
    if (app.onLaunch()) window->run(app);
}

}  // namespace

int main(int count, char** arguments) try {
    if (const auto options = bonbon::desktop::readOptions(count, arguments)) play(*options);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "bonbon: %s\n", error.what());
    return EXIT_FAILURE;
}
