/*
 * Plays effects and music through SDL_mixer. An effect's samples come from a cache that is filled
 * on first use; the effect then gets a channel, and `voices` notes which id plays there, so that
 * it can be stopped by id. Loading a new file first trims the cache, oldest use first. When no
 * audio device opens, isOpen stays false and requests to play do nothing.
 */
#include "sdl/MixerAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "core/Log.h"
#include "io/Files.h"

namespace platform {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kForever = -1;
constexpr int kAllChannels = -1;
// A second takes 44100 * 2 channels * 2 bytes = 176,400 bytes, and 2,500,000 / 176,400 is about
// 14.2.
constexpr std::size_t kKeptBytes = 2'500'000;  // about 14 seconds

void ignoreComplaint(const char*, int, const char*, int, const char*, ...) {}

// Without a sound card ALSA would fill the terminal with complaints.
void quietenAlsa() {
    // Looked up at run time, so the program also starts where ALSA is not installed; the
    // complaints are then left alone.
    static void* const alsa = SDL_LoadObject("libasound.so.2");
    if (void* const setter = alsa ? SDL_LoadFunction(alsa, "snd_lib_error_set_handler") : nullptr) {
        reinterpret_cast<int (*)(decltype(&ignoreComplaint))>(setter)(ignoreComplaint);
    }
}

// Hands a resource to one of the mixer's loaders.
template <class Sound>
Sound* load(const std::string& file, Sound* (*loader)(SDL_RWops*, int closeAfterwards)) {
    const auto path = engine::findResource(file);
    SDL_RWops* const stream = path ? SDL_RWFromFile(path->c_str(), "rb") : nullptr;
    // SDL_TRUE makes the loader close the stream, so it must not be closed here.
    Sound* const sound = stream ? loader(stream, SDL_TRUE) : nullptr;
    if (!sound) engine::logBadFile(file, path ? "not a sound that can be played" : "no such file");
    return sound;
}

}  // namespace

MixerAudio::MixerAudio() {
    // Comes before the device is opened, since that is when ALSA would complain.
    quietenAlsa();
    // The loops are cut to the sample at this rate, so any conversion must come after the mix.
    isOpen = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
             Mix_OpenAudioDevice(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples, nullptr, 0) == 0;
    if (isOpen) {
        Mix_AllocateChannels(kChannelCount);
    } else {
        engine::logNote("playing without sound: {}", SDL_GetError());
    }
}

MixerAudio::~MixerAudio() {
    // Samples and music are freed while the mixer is still open.
    effects.clear();
    music.reset();
    if (isOpen) Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudio::forgetOldEffects() {
    const auto isPlaying = [](const Mix_Chunk* samples) {
        for (int channel = 0; channel < kChannelCount; ++channel) {
            // A channel still names its last chunk after falling silent, so it must also be
            // playing.
            if (Mix_Playing(channel) && Mix_GetChunk(channel) == samples) return true;
        }
        return false;
    };
    std::vector<decltype(effects)::iterator> newestFirst;
    for (auto entry = effects.begin(); entry != effects.end(); ++entry) {
        // An entry without samples is a file that failed to load. It stays, so that the file is
        // not tried and logged again.
        if (entry->second.samples) newestFirst.push_back(entry);
    }
    std::ranges::sort(newestFirst, std::greater(), [](auto entry) { return entry->second.lastPlayed; });

    std::size_t bytes = 0;
    for (const auto entry : newestFirst) {
        bytes += entry->second.samples->alen;
        // With three effects of 1,000,000 bytes, the total passes the limit at the third, the one
        // played longest ago, and that one goes. One that is playing is kept, as freeing it would
        // cut it off.
        if (bytes > kKeptBytes && !isPlaying(entry->second.samples.get())) effects.erase(entry);
    }
}

Mix_Chunk* MixerAudio::loadEffect(const std::string& file) {
    if (!effects.contains(file)) {
        forgetOldEffects();
        effects[file].samples.reset(load(file, Mix_LoadWAV_RW));
    }
    Effect& effect = effects[file];
    // lastId serves as a clock, because it rises with each effect that starts.
    effect.lastPlayed = lastId;
    return effect.samples.get();
}

// A silent channel, or else the one with the oldest effect that would end by itself.
int MixerAudio::chooseChannel() const {
    if (const int silent = Mix_GroupAvailable(kAllChannels); silent >= 0) return silent;
    // False sorts before true, so effects that play once go first, then lower ids. Of a loop with
    // id 3 and single effects 7 and 5, the 5 gives way; a loop does so only when all voices loop.
    const auto oldest =
        std::ranges::min_element(voices, {}, [](Voice voice) { return std::pair(voice.loops, voice.id); });
    return static_cast<int>(oldest - voices.begin());
}

MixerAudio::EffectId MixerAudio::playEffect(const std::string& file, bool loop) {
    Mix_Chunk* const effect = isOpen ? loadEffect(file) : nullptr;
    const int channel = effect ? Mix_PlayChannel(chooseChannel(), effect, loop ? kForever : 0) : -1;
    if (channel < 0) return 0;
    voices[channel] = {++lastId, loop};
    return lastId;
}

void MixerAudio::stopEffect(EffectId id) {
    const auto voice = std::ranges::find(voices, id, &Voice::id);
    // A channel that was taken over holds a newer id, so an old id cannot stop the newer effect.
    // The 0 of an effect that never started is turned away.
    if (id != 0 && voice != voices.end()) Mix_HaltChannel(static_cast<int>(voice - voices.begin()));
}

void MixerAudio::stopAllEffects() {
    if (isOpen) Mix_HaltChannel(kAllChannels);
}

void MixerAudio::playMusic(const std::string& file) {
    if (!isOpen) return;
    // A file that cannot be loaded leaves silence, since the earlier music is let go all the same.
    music.reset(load(file, Mix_LoadMUS_RW));
    if (music) Mix_PlayMusic(music.get(), kForever);
}

void MixerAudio::stopMusic() {
    music.reset();
}

void MixerAudio::setMusicVolume(float volume) {
    // The mixer counts from 0 to 128, so 0.5 gives 64, and 1.7 is first cut to 1 and gives 128.
    if (isOpen) Mix_VolumeMusic(static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

}  // namespace platform
