#pragma once

#include <string>

namespace engine {

// Plays resources by name. One that cannot be read is logged and gives silence.
class Audio {
public:
    using EffectId = unsigned;  // never 0 for an effect that plays

    virtual ~Audio() = default;

    virtual EffectId playEffect(const std::string& file, bool loop) = 0;
    virtual void stopEffect(EffectId id) = 0;
    virtual void stopAllEffects() = 0;

    // Loops, in place of the music before it. The volume, from 0 to 1, stays from one tune to the next.
    virtual void playMusic(const std::string& file) = 0;
    virtual void stopMusic() = 0;
    virtual void setMusicVolume(float volume) = 0;
};

}  // namespace engine
