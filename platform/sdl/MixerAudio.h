#pragma once

#include <SDL_mixer.h>

#include <array>
#include <map>
#include <memory>
#include <string>

#include "host/Audio.h"

namespace platform {

// Sound through SDL2_mixer; silence where there is no sound card. Music is streamed. An effect is decoded when it is
// first played, which takes a small part of a frame, and kept until many others have been played since.
class MixerAudio : public engine::Audio {
public:
    MixerAudio();
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;
    ~MixerAudio() override;

    EffectId playEffect(const std::string& file, bool loop) override;
    void stopEffect(EffectId id) override;
    void stopAllEffects() override;

    void playMusic(const std::string& file) override;
    void stopMusic() override;
    void setMusicVolume(float volume) override;

private:
    static constexpr int kChannelCount = 32;

    struct Free {
        void operator()(Mix_Chunk* effect) const { Mix_FreeChunk(effect); }
        void operator()(Mix_Music* tune) const { Mix_FreeMusic(tune); }
    };

    // What a channel was last given to play.
    struct Voice {
        EffectId id = 0;
        bool loops = false;
    };

    struct Effect {
        std::unique_ptr<Mix_Chunk, Free> samples;  // null for one that cannot be read
        EffectId lastPlayed = 0;
    };

    void forgetOldEffects();
    Mix_Chunk* loadEffect(const std::string& file);
    int chooseChannel() const;

    bool isOpen = false;
    std::map<std::string, Effect> effects;
    std::unique_ptr<Mix_Music, Free> music;
    std::array<Voice, kChannelCount> voices;
    EffectId lastId = 0;
};

}  // namespace platform
