/*
 * Answers the engine's requests for sound and for Java without carrying them out. Each request
 * becomes an event in a list that the owner shares by reference, and a little state is kept beside
 * it, so that loops, music and answers can be asked for afterwards.
 */
#include "headless/Recording.h"

#include "core/Log.h"
#include "io/Files.h"

namespace platform {

const char* Event::kindName() const {
    constexpr const char* kNames[] = {"java", "sound", "music", "missing", "log"};
    // The names stand in the order of Kind, so Missing, with the value 3, gives "missing".
    return kNames[static_cast<int>(kind)];
}

bool RecordingAudio::record(Event::Kind kind, const std::string& file) {
    // Noted before the file is looked for, so a missing one still leaves its request in the list.
    events.push_back({kind, file});
    const bool found = engine::findResource(file).has_value();
    if (!found) engine::logBadFile(file, "no such file");
    return found;
}

RecordingAudio::EffectId RecordingAudio::playEffect(const std::string& file, bool loop) {
    // No effect that plays has the id 0, because lastId is raised before it is given out.
    if (!record(Event::Kind::Sound, file)) return 0;
    ++lastId;
    if (loop) loops[lastId] = file;
    return lastId;
}

void RecordingAudio::playMusic(const std::string& file) {
    music = record(Event::Kind::Music, file) ? file : "";
}

std::vector<std::string> RecordingAudio::getLoops() const {
    std::vector<std::string> files;
    // Ids only grow and the map sorts by them, which gives oldest first.
    for (const auto& [id, file] : loops) files.push_back(file);
    return files;
}

void RecordingJava::record(engine::JavaMethod method, std::optional<std::string> argument) {
    events.push_back({Event::Kind::Java, std::string(method.name), std::move(argument), std::string(method.className)});
}

void RecordingJava::call(engine::JavaMethod method) {
    record(method, std::nullopt);
}

void RecordingJava::call(engine::JavaMethod method, const std::string& argument) {
    record(method, argument);
}

std::optional<std::string> RecordingJava::ask(engine::JavaMethod method) {
    call(method);
    const auto answer = answers.find(std::string(method.name));
    // Answers go by the method's name alone, whatever its class. An unknown name and one set to
    // nothing look the same.
    return answer == answers.end() ? std::nullopt : answer->second;
}

}  // namespace platform
