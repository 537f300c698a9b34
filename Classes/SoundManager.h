#pragma once

#include <string>
#include <vector>

#include "core/Singleton.h"

namespace bonbon {

// The one gate for music and effects. It applies the player's sound switch and remembers the loops that are playing.
class SoundManager : public engine::Singleton<SoundManager> {
public:
    bool getSoundFlag() const { return soundFlag; }
    void setSoundFlag(bool on) { soundFlag = on; }
    // The player's switch, which is saved. Music runs on in silence while it is off.
    void playSound();
    void stopSound();

    // The effect's id, or 0 when nothing plays.
    unsigned playEffect(const std::string& path);
    // For sounds that must not pile up: until `seconds` have passed, every further timed effect is dropped.
    unsigned playTimeEffect(const std::string& path, float seconds);
    void playClickTool() { playEffect("click_btn.mp3"); }
    void playClickToolDouDou() { playEffect("doudou.mp3"); }
    void playAddTool() { playEffect("daojuchuxian.mp3"); }
    void stopEffect(unsigned id);
    void stopAllEffect();

    void playLoopEffect(const std::string& path);
    // Stops the oldest loop of that file.
    void stopLoopEffect(const std::string& path);
    void stopAllLoopEffect();

    void playBgSound(const std::string& path);
    void stopBgSound();
    // Silence for a rewarded video, and the music back after it.
    void stopBgSoundAD();
    void playBgSoundAD();

private:
    struct LOOPEFFECT {
        std::string name;
        unsigned soundId = 0;
    };

    std::vector<LOOPEFFECT> loopEffects;
    bool timedBusy = false;
    bool soundFlag = true;
};

inline SoundManager& sounds() {
    return SoundManager::getInstance();
}

}  // namespace bonbon
