/*
 * Hands music and effects on to the host's audio according to the sound flag. While it is off, new
 * effects are dropped, but music still starts, at volume 0, so playSound() just has to raise the
 * volume. Loops are kept with their ids in loopEffects, so they can be stopped by file name.
 */
#include "SoundManager.h"

#include <algorithm>

#include "Game.h"
#include "LocalManager.h"
#include "host/Audio.h"
#include "host/Host.h"

namespace bonbon {
namespace {

Audio& audio() {
    return *host().audio;
}

}  // namespace

void SoundManager::playSound() {
    soundFlag = true;
    audio().setMusicVolume(1);
    savedState().writeLocal_Sound();
}

void SoundManager::stopSound() {
    soundFlag = false;
    stopAllEffect();
    audio().setMusicVolume(0);
    savedState().writeLocal_Sound();
}

unsigned SoundManager::playEffect(const std::string& path) {
    return soundFlag ? audio().playEffect(path, false) : 0;
}

unsigned SoundManager::playTimeEffect(const std::string& path, float seconds) {
    // A dropped call does not lengthen the wait: with 0.3 seconds, calls at 0, 0.1 and 0.4 play
    // the first and the third.
    if (timedBusy) return 0;
    timedBusy = true;
    runningScene().after(seconds, [this] { timedBusy = false; });
    return playEffect(path);
}

void SoundManager::stopEffect(unsigned id) {
    // Id 0 is what playEffect() returns when muted, so callers may hand its result back unchecked.
    if (soundFlag && id != 0) audio().stopEffect(id);
}

void SoundManager::stopAllEffect() {
    stopAllLoopEffect();
    audio().stopAllEffects();
}

void SoundManager::playLoopEffect(const std::string& path) {
    if (soundFlag) loopEffects.push_back({path, audio().playEffect(path, true)});
}

void SoundManager::stopLoopEffect(const std::string& path) {
    const auto loop = std::ranges::find(loopEffects, path, &LOOPEFFECT::name);
    if (loop == loopEffects.end()) return;
    audio().stopEffect(loop->soundId);
    loopEffects.erase(loop);
}

void SoundManager::stopAllLoopEffect() {
    for (const LOOPEFFECT& loop : loopEffects) audio().stopEffect(loop.soundId);
    loopEffects.clear();
}

void SoundManager::playBgSound(const std::string& path) {
    // First, so that not a note slips out.
    if (!soundFlag) audio().setMusicVolume(0);
    audio().playMusic(path);
}

void SoundManager::stopBgSound() {
    audio().stopMusic();
}

void SoundManager::stopBgSoundAD() {
    if (soundFlag) audio().setMusicVolume(0);
}

void SoundManager::playBgSoundAD() {
    // With the flag off the volume stays down, so the end of a video cannot unmute the music.
    if (soundFlag) audio().setMusicVolume(1);
}

}  // namespace bonbon
