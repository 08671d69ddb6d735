/*
 * Synthesises one-note clips from table text and checks their length, loudness, edges and error
 * messages, then encodes samples as WAV and reads them back with SDL.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include <cmath>

#include "sound/synthesiser.h"

namespace quorix::content {
namespace {

// `note` holds the columns from voice to gain, separated by tabs. The header is the first line of
// the table, so a fault in the note is reported at clips.tsv:2.
Samples Clip(const std::string& note) {
    const std::string header = "clip\tvoice\tstart\tpitch\tglide\tlength\tgain\n";
    return SynthesiseClips(Table::Parse(header + "test\t" + note, "clips.tsv")).at("test");
}

TEST(Sound, EveryVoiceIsAudibleAndBeginsAndEndsWithoutAClick) {
    for (const std::string voice : {"wood", "marimba", "bell", "thump", "whoosh"}) {
        const Samples clip = Clip(voice + "\t0\t900\t600\t100\t0.5");
        // The note starts at 0 and lasts 100 milliseconds, a tenth of a second, so the clip ends
        // with it.
        ASSERT_EQ(clip.size(), kSampleRate / 10u) << voice;
        EXPECT_GT(*std::ranges::max_element(clip), 0.05) << voice;
        // Looks at five samples from each end; a jump from silence there would be heard as a
        // click. The end has the tighter bound.
        for (std::size_t edge = 0; edge < 5; ++edge) {
            EXPECT_LT(std::abs(clip[edge]), 0.02) << voice;
            EXPECT_LT(std::abs(clip[clip.size() - 1 - edge]), 0.001) << voice;
        }
    }
}

TEST(Sound, AFaultyNoteNamesItsRowAndValue) {
    // Each row has a single bad value, so the message can blame no other.
    for (const auto& [note, value] : {std::pair{"bell\t0\t440\t-\t100\t1.5", "1.5"},
                                      {"kazoo\t0\t440\t-\t100\t0.2", "kazoo"},
                                      {"bell\t-20\t440\t-\t100\t0.2", "-20"},
                                      {"whoosh\t0\t440\t30000\t100\t0.2", "30000"}}) {
        EXPECT_THAT([&] { Clip(note); }, testing::ThrowsMessage<TableError>(AllOf(
                                             testing::HasSubstr("clips.tsv:2"), testing::HasSubstr(value))));
    }
}

TEST(Sound, TheMixersLoaderReadsBackWhatWasEncoded) {
    const std::string wav = EncodeWav({0, 1, -0.25});
    SDL_AudioSpec format;
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    // SDL_TRUE makes SDL close the stream, but the memory still belongs to `wav`. The decoded
    // bytes are SDL's and need SDL_FreeWAV().
    ASSERT_TRUE(SDL_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), wav.size()), SDL_TRUE, &format, &bytes, &size));
    EXPECT_EQ(format.freq, kSampleRate);
    EXPECT_EQ(format.channels, 1);
    const auto* samples = reinterpret_cast<const Sint16*>(bytes);
    // `size` counts bytes, hence the division. Full scale 1 becomes the 16-bit maximum 32767, and
    // -0.25 becomes -8192.
    EXPECT_THAT(std::vector(samples, samples + size / sizeof(Sint16)), testing::ElementsAre(0, 32767, -8192));
    SDL_FreeWAV(bytes);
}

}  // namespace
}  // namespace quorix::content
