/*
 * Checks clips, audio sources and the output behind them, using a WAV file built in memory and
 * written to temporary assets. One test installs a recorder in place of the real output to see
 * what a source asks for; others open SDL with a chosen driver, so no sound hardware is needed.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_recorder.h"
#include "engine/platform/files.h"
#include "engine/scene/layout.h"
#include "engine/scene/world.h"
#include "support/temp_assets.h"

namespace quorix {
namespace {

/// Half a second of 16-bit mono silence at 8 kHz.
std::string HalfSecondWav() {
    // 8000 samples a second at two bytes each make 16000 bytes a second, so 8000 bytes last half a
    // second.
    constexpr int kSampleBytes = 8000;
    // Copies the lowest bytes as they lie in memory, which gives the byte order WAV needs on a
    // little-endian machine.
    const auto little = [](int value, int bytes) {
        return std::string(reinterpret_cast<char*>(&value), bytes);
    };
    const std::string format =
        little(1, 2) + little(1, 2) + little(8000, 4) + little(16000, 4) + little(2, 2) + little(16, 2);
    const std::string chunks = "WAVEfmt " + little(16, 4) + format + "data" + little(kSampleBytes, 4) +
                               std::string(kSampleBytes, '\0');
    // The RIFF size counts all that follows it, "WAVE" included, so the chunks are put together
    // first.
    return "RIFF" + little(static_cast<int>(chunks.size()), 4) + chunks;
}

class Audio : public testing::Test {
protected:
    Audio() { WriteFileAtomically(Resources::FullPath("Audio/tune.wav"), HalfSecondWav()); }
    ~Audio() override {
        // The world goes first, so its sources are gone before the output is replaced.
        World::Shutdown();
        AudioOutput::InstallDefault();
    }

    // Built before the constructor body, which writes the tune into it, and removed after the
    // destructor body.
    TempAssets assets;
};

TEST_F(Audio, AClipKnowsItsNameAndLengthAndABrokenOneIsNull) {
    WriteFileAtomically(Resources::FullPath("Audio/noise.wav"), "noise");
    EXPECT_EQ(AudioClips::Load("Audio/tune")->name, "tune");
    EXPECT_FLOAT_EQ(AudioClips::Load("Audio/tune")->length, 0.5f);
    EXPECT_EQ(AudioClips::Load("Audio/noise"), nullptr);
    EXPECT_EQ(AudioClips::Load("Audio/missing"), nullptr);
}

TEST_F(Audio, ASourcePlaysWhileItIsShownAndFollowsItsVolume) {
    // The recorder has to be in place before Instantiate(), because playOnAwake starts the sound
    // there.
    auto& sounds = AudioOutput::Install<SoundRecorder>();
    GameObject* music = Layouts::Define("Music", R"(
        <AudioSource name="Music" clip="Audio/tune" loop="true" playOnAwake="true" volume="0.5"/>)")
                            ->Instantiate();
    ASSERT_THAT(sounds.Names(), testing::ElementsAre("tune"));
    EXPECT_TRUE(sounds.played[0].loop);
    EXPECT_EQ(sounds.played[0].volume, 0.5f);

    music->GetComponent<AudioSource>()->SetVolume(0.25f);
    // The change must reach the voice already playing, not just the next one.
    EXPECT_EQ(sounds.played[0].volume, 0.25f);
    music->SetActive(false);
    EXPECT_TRUE(sounds.played[0].stopped);
}

TEST_F(Audio, StoppingAnOldVoiceLeavesItsChannelsNewOnePlaying) {
    // SDL reads the driver name when audio is opened, so it has to be set before OpenSpeakers().
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    OpenSpeakers();
    AudioOutput& output = AudioOutput::Get();
    const VoiceId old = output.Play(*AudioClips::Load("Audio/tune"), 1, true);
    output.Stop(old);
    const VoiceId current = output.Play(*AudioClips::Load("Audio/tune"), 1, true);
    // The first voice's channel may now carry the second, so a stop with the old id must do
    // nothing. Both loop, so neither ends by itself during the test.
    output.Stop(old);
    EXPECT_TRUE(output.IsPlaying(current));
    EXPECT_FALSE(output.IsPlaying(old));
}

TEST_F(Audio, WithoutADeviceTheGameIsSilent) {
    // SDL has no driver of this name, so opening fails; Play() must then return kNoVoice instead
    // of throwing.
    SDL_setenv("SDL_AUDIODRIVER", "none", 1);
    OpenSpeakers();
    EXPECT_EQ(AudioOutput::Get().Play(*AudioClips::Load("Audio/tune"), 1, false), kNoVoice);
}

}  // namespace
}  // namespace quorix
