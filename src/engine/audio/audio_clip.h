#pragma once

#include <string>
#include <string_view>

namespace quorix {

/// A sound resource. It holds no samples: the output loads those when it first plays the clip.
struct AudioClip {
    /// The file's name without folder and extension.
    std::string name;
    std::string path;
    /// In seconds.
    float length = 0;

    std::string File() const { return path + ".wav"; }
};

namespace AudioClips {

/// "Audio/click" for "Audio/click.wav". Null when there is no such clip; otherwise valid for the whole run.
const AudioClip* Load(std::string_view path);

}  // namespace AudioClips

}  // namespace quorix
