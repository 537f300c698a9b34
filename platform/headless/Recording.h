#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "host/Audio.h"
#include "host/JavaSide.h"

namespace platform {

// Something that the game did outside its window.
struct Event {
    enum class Kind { Java, Sound, Music, Missing, Log };

    Kind kind = Kind::Log;
    std::string text;                          // the method, the file as it was asked for, or the line
    std::optional<std::string> argument = {};  // of a Java method that takes one
    std::string javaClass = {};

    // "java", "sound", "music", "missing" or "log".
    const char* kindName() const;
};

using Events = std::vector<Event>;

// Notes what is played in place of playing it. A file that is not there is logged, as a real player would log it.
class RecordingAudio : public engine::Audio {
public:
    explicit RecordingAudio(Events& events) : events(events) {}

    EffectId playEffect(const std::string& file, bool loop) override;
    void stopEffect(EffectId id) override { loops.erase(id); }
    void stopAllEffects() override { loops.clear(); }
    void playMusic(const std::string& file) override;
    void stopMusic() override { music.clear(); }
    void setMusicVolume(float volume) override { musicVolume = volume; }

    // The looping effects that have not been stopped, oldest first.
    std::vector<std::string> getLoops() const;
    // Empty in silence.
    const std::string& getMusic() const { return music; }
    float getMusicVolume() const { return musicVolume; }

private:
    bool record(Event::Kind kind, const std::string& file);

    Events& events;
    std::map<EffectId, std::string> loops;
    EffectId lastId = 0;
    std::string music;
    float musicVolume = 1;
};

// Notes each call and answers what it was told to. It never calls back by itself.
class RecordingJava : public engine::JavaSide {
public:
    explicit RecordingJava(Events& events) : events(events) {}

    void call(engine::JavaMethod method) override;
    void call(engine::JavaMethod method, const std::string& argument) override;
    std::optional<std::string> ask(engine::JavaMethod method) override;

    // Without a text the method counts as missing.
    void setAnswer(const std::string& method, std::optional<std::string> text) { answers[method] = std::move(text); }

private:
    void record(engine::JavaMethod method, std::optional<std::string> argument);

    Events& events;
    std::map<std::string, std::optional<std::string>> answers{
        {"getLanguage", "2"}, {"getBannerHeight", "0"}, {"getSDPictures", ""}};
};

}  // namespace platform
