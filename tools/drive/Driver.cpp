/*
 * Carries out text commands on a running game and answers each with one JSON object. Driver::obey
 * looks up the first word in kCommands and passes the handler a Call, from which it takes its
 * arguments and into whose open object it may write members. Handlers report trouble by throwing;
 * obey then drops the half-written answer and builds a new one with ok set to false and the
 * error's text. What a handler had already done to the game by then is not undone.
 */
#include "drive/Driver.h"

#include <fmt/core.h>

#include <chrono>
#include <limits>
#include <map>
#include <stdexcept>
#include <thread>

#include "ScreenManager.h"
#include "drive/Arguments.h"
#include "drive/Reports.h"
#include "graphics/Texture.h"
#include "input/Input.h"
#include "io/Http.h"
#include "layout/SceneFile.h"
#include "particles/ParticleSystem.h"
#include "scene/Director.h"
#include "services/NativeEntryPoints.h"

namespace drive {
namespace {

using namespace engine;
using bonbon::CURRENTSCENE;

// One command being carried out. It reads all its arguments before it acts, so a bad line changes nothing.
struct Call {
    Driver& driver;
    // The command's name is already taken off when a handler gets this. Handlers that do not end
    // with text() or file(), which take all the rest, must call finish() to refuse surplus
    // arguments.
    Arguments in;
    JsonWriter& out;
};

void step(Call& call) {
    const int steps = call.in.count("a number of steps");
    call.in.finish();
    for (int i = 0; i < steps; ++i) director().step();
}

void await(Call& call) {
    using namespace std::chrono_literals;
    call.in.finish();
    // Real time, because no game step is made while waiting.
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    // Polls once before the first look at the count, so the command returns without sleeping if
    // nothing is pending after that.
    for (http().poll(); http().getPendingCount() > 0; http().poll()) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the server does not answer");
        std::this_thread::sleep_for(1ms);
    }
}

// The input method is a template argument, so each use is a plain function with the one signature
// that kCommands can hold.
template <void (Input::*event)(Vec2)>
void touch(Call& call) {
    const Vec2 point = call.in.point();
    call.in.finish();
    (input().*event)(point);
}

template <void (Input::*event)()>
void tellInput(Call& call) {
    call.in.finish();
    (input().*event)();
}

template <void (Application::*hook)()>
void tellApp(Call& call) {
    call.in.finish();
    (call.driver.app.*hook)();
}

void native(Call& call) {
    const std::string className = call.in.word("a class");
    const std::string method = call.in.word("a method");
    // The rest of the line goes over as a single text, blanks inside it included, and may be
    // empty.
    if (!bonbon::callNative(className, method, call.in.text())) {
        throw std::invalid_argument(fmt::format("there is no entry point {}.{}", className, method));
    }
}

void answer(Call& call) {
    const std::string method = call.in.word("a method");
    call.driver.machine.java().setAnswer(method, call.in.text());
}

void scene(Call& call) {
    const int number = call.in.count("a scene's number");
    call.in.finish();
    const auto next = static_cast<CURRENTSCENE>(number);
    // Compares by the order of the enumerators, so a scene placed before Logo or after Stage could
    // not be reached from here.
    if (next < CURRENTSCENE::Logo || next > CURRENTSCENE::Stage) {
        throw std::invalid_argument(fmt::format("there is no scene {}", number));
    }
    bonbon::screens().changeScene(next, false);
}

void shot(Call& call) {
    const std::string file = call.in.file();
    // A relative name counts from the working directory of the process.
    if (!call.driver.machine.screenshot().savePng(std::filesystem::absolute(file))) {
        throw std::runtime_error("cannot write " + file);
    }
}

void tree(Call& call) {
    call.in.finish();
    call.out.Key("scene");
    call.out.Int(static_cast<int>(bonbon::screens().getCurrentScene()));
    call.out.Key("root");
    writeNode(call.out, runningScene());
}

void events(Call& call) {
    call.in.finish();
    call.out.Key("events");
    call.out.StartArray();
    for (const platform::Event& event : call.driver.machine.takeEvents()) writeEvent(call.out, event);
    call.out.EndArray();
}

void stats(Call& call) {
    call.in.finish();
    // Or the nodes that were removed since the last step would count.
    director().endFrame();
    call.out.Key("nodes");
    call.out.Int(Node::countAlive());
    call.out.Key("textureBytes");
    call.out.Uint64(Texture::countBytes());
}

Node& makeScenePreview(const std::string& file) {
    Node& root = loadScene(file);
    root.setAnchor(kMiddle);
    root.setScale(bonbon::ScreenManager::getScreenSmallScale());
    // The file gives both the nodes and their timeline, which loops so that the preview goes on
    // moving for as long as steps are made.
    root.run(timeline(file, {.loop = true}));
    return root;
}

Node& makeParticlePreview(const std::string& file) {
    return make<ParticleSystem>(file);
}

template <Node& (*makePreview)(const std::string&)>
void preview(Call& call) {
    // Loading does not throw for a bad file but adds it to this list, so it must be held by
    // reference to see it grow. With 3 names before and 5 after, badFiles[3] is the first new one
    // and is the one reported.
    const std::vector<std::string>& badFiles = call.driver.machine.getBadFiles();
    const std::size_t known = badFiles.size();
    Node& shown = makePreview(call.in.file());
    shown.setPosition(windowSize().centre());
    runningScene().addChild(shown, std::numeric_limits<int>::max());
    // Thrown after the node was added, so whatever could be loaded stays in the scene.
    if (badFiles.size() > known) throw std::runtime_error("cannot read " + badFiles[known]);
}

// The keys are views of string literals, which last as long as the program. A new command needs a
// handler of this signature and a row here.
const std::map<std::string_view, void (*)(Call&)> kCommands{
    {"step", step},
    {"await", await},
    {"down", touch<&Input::press>},
    {"move", touch<&Input::move>},
    {"up", touch<&Input::release>},
    {"cancel", tellInput<&Input::cancel>},
    {"back", tellInput<&Input::releaseBackKey>},
    {"background", tellApp<&Application::onBackground>},
    {"foreground", tellApp<&Application::onForeground>},
    {"native", native},
    {"answer", answer},
    {"scene", scene},
    {"shot", shot},
    {"tree", tree},
    {"events", events},
    {"stats", stats},
    {"load", preview<makeScenePreview>},
    {"particles", preview<makeParticlePreview>},
};

// Writes ok first and leaves the object open while writeMembers adds to it. If that throws, the
// buffer goes with the stack and no partial JSON gets out.
template <class WriteMembers>
std::string reply(bool ok, WriteMembers writeMembers) {
    rapidjson::StringBuffer buffer;
    JsonWriter out(buffer);
    out.StartObject();
    out.Key("ok");
    out.Bool(ok);
    writeMembers(out);
    out.EndObject();
    return buffer.GetString();
}

}  // namespace

std::string Driver::obey(std::string_view line) {
    try {
        return reply(true, [&](JsonWriter& out) {
            Call call{*this, Arguments(line), out};
            // An empty line ends here with "expected a command", which becomes an ordinary failed
            // reply.
            const std::string name = call.in.word("a command");
            const auto command = kCommands.find(name);
            if (command == kCommands.end()) throw std::invalid_argument(fmt::format("there is no command {}", name));
            command->second(call);
        });
    } catch (const std::exception& error) {
        // The message may repeat bytes from the command line, so it goes through writeText, which
        // mends its UTF-8.
        return reply(false, [&](JsonWriter& out) { writeText(out, "error", error.what()); });
    }
}

}  // namespace drive
