#pragma once

#include <string>
#include <vector>

namespace quorix::content {

inline constexpr int kSampleRate = 44100;

/// Mono sound, from -1 to 1.
using Samples = std::vector<double>;

/// The bytes of a 16-bit WAV file.
std::string EncodeWav(const Samples& samples);

}  // namespace quorix::content
