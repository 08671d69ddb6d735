/*
 * Packs samples into an in-memory WAV file: a RIFF chunk around a format chunk and a data chunk,
 * with little-endian fields whatever the machine's own byte order.
 */
#include "sound/wav.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace quorix::content {
namespace {

template <typename Integer>
std::string LittleEndian(Integer value) {
    std::string bytes;
    for (std::size_t i = 0; i < sizeof value; ++i) bytes += static_cast<char>(value >> (8 * i));
    return bytes;
}

// RIFF pads bodies of odd size, but the format takes 16 bytes and each sample two, so no padding
// is needed here.
std::string Chunk(const char* id, const std::string& body) {
    return id + LittleEndian<std::uint32_t>(body.size()) + body;
}

}  // namespace

std::string EncodeWav(const Samples& samples) {
    constexpr std::uint16_t kPcm = 1;
    constexpr std::uint16_t kChannels = 1;
    constexpr std::uint16_t kSampleBytes = sizeof(std::int16_t);
    const std::string format = LittleEndian(kPcm) + LittleEndian(kChannels) +
                               LittleEndian<std::uint32_t>(kSampleRate) +
                               LittleEndian<std::uint32_t>(kSampleRate * kSampleBytes) +
                               LittleEndian(kSampleBytes) + LittleEndian<std::uint16_t>(8 * kSampleBytes);
    std::string data;
    for (const double sample : samples) {
        // Nothing is clamped: 0.8 becomes 26214, but a sample beyond 1 would not fit 16 bits, so
        // callers must keep to the range.
        data += LittleEndian<std::int16_t>(std::lround(sample * std::numeric_limits<std::int16_t>::max()));
    }
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", data));
}

}  // namespace quorix::content
