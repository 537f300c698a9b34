/*
 * Judges MixerAudio by the sound it really mixes. SDL's disk driver writes the mix to a file, and
 * hearsSomething() waits for the file to grow and looks for anything but zeros in the new part.
 * The fixture chooses the driver in its constructor, because that has to be settled before a test
 * makes its MixerAudio.
 */
#include "sdl/MixerAudio.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include "io/Files.h"
#include "support/EngineTest.h"

namespace platform {
namespace {

using testing::ElementsAre;

class Mixer : public engine::EngineTest {
protected:
    static constexpr const char* kEffect = "click_btn.mp3";
    static constexpr const char* kTune = "sound/bg.mp3";

    // The mix goes into a file in place of a loudspeaker.
    Mixer() {
        ::setenv("SDL_AUDIODRIVER", "disk", 1);
        ::setenv("SDL_DISKAUDIOFILE", mix.c_str(), 1);
    }

    // Whether there is any sound in the next quarter second or so, once what was already mixed has passed.
    bool hearsSomething() const {
        constexpr std::uintmax_t kStretch = 40000;
        const std::uintmax_t from = std::filesystem::file_size(mix) + kStretch;
        // With 100000 bytes in the file at the call, the search starts at 140000 and the wait
        // lasts until there are at least 180000.
        while (std::filesystem::file_size(mix) < from + kStretch) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return engine::readFile(mix)->find_first_not_of('\0', from) != std::string::npos;
    }

    const std::filesystem::path mix = engine::writablePath("mix.raw");
};

TEST_F(Mixer, ALoopOutlastsACrowdOfEffectsAndStopsByItsId) {
    MixerAudio audio;
    const auto loop = audio.playEffect(kEffect, true);
    std::vector<MixerAudio::EffectId> crowd;
    for (int i = 0; i < 100; ++i) crowd.push_back(audio.playEffect(kEffect, false));
    // An id of 0 means that nothing is played, so even the hundredth effect has to get a real one.
    EXPECT_THAT(crowd, testing::Each(testing::Ne(0u)));

    for (const auto id : crowd) audio.stopEffect(id);
    EXPECT_TRUE(hearsSomething());
    audio.stopEffect(loop);
    EXPECT_FALSE(hearsSomething());
}

TEST_F(Mixer, ALoopIsNotForgottenHoweverManyOtherEffectsAreLoaded) {
    MixerAudio audio;
    audio.playEffect(kEffect, true);
    const std::string tenSeconds = engine::readResource("sound/bg_gk3.mp3").value().substr(0, 150'000);
    // Each name makes a file of its own, so none of the four can stand in for another.
    for (const char* name : {"a.mp3", "b.mp3", "c.mp3", "d.mp3"}) {
        audio.stopEffect(audio.playEffect(makeFile(name, tenSeconds), false));
    }
    EXPECT_TRUE(hearsSomething());
}

TEST_F(Mixer, MusicKeepsItsVolumeFromOneTuneToTheNext) {
    MixerAudio audio;
    audio.playMusic(kTune);
    audio.setMusicVolume(0);
    audio.playMusic("sound/bg_gk3.mp3");
    EXPECT_FALSE(hearsSomething());
    // Sound at this point proves that the silence before came from the volume and not from a tune
    // that never started.
    audio.setMusicVolume(1);
    EXPECT_TRUE(hearsSomething());
    audio.stopMusic();
    EXPECT_FALSE(hearsSomething());
}

TEST_F(Mixer, MissingAndBrokenSoundsAreNamedAndSilent) {
    MixerAudio audio;
    for (const std::string& file :
         {makeFile("empty.mp3", ""), makeFile("words.mp3", "not a sound at all"), std::string("absent.mp3")}) {
        EXPECT_EQ(audio.playEffect(file, false), 0u);
        audio.playMusic(file);
        // The file is named twice, once for the effect and once for the music, and taking the list
        // empties it for the next file.
        EXPECT_THAT(takeBadFiles(), ElementsAre(file, file));
    }
}

TEST_F(Mixer, WithoutASoundCardEverythingIsQuietlySkipped) {
    ::setenv("SDL_AUDIODRIVER", "none", 1);
    // The driver is replaced before this line, so opening the sound fails here and the calls below
    // have to cope.
    MixerAudio audio;
    audio.playMusic(kTune);
    audio.setMusicVolume(0.5f);
    EXPECT_EQ(audio.playEffect(kEffect, true), 0u);
    // No effect was ever given this id.
    audio.stopEffect(1);
    audio.stopAllEffects();
    audio.stopMusic();
}

}  // namespace
}  // namespace platform
