#pragma once

#include <string>

namespace quorix {

/// The dots behind a waiting caption: two, three, one, two, and so on. A base or a member of its component.
struct WaitingDots {
    static constexpr float kDotSeconds = 0.7f;
    static constexpr size_t kMostDots = 3;

    /// Takes one step and gives the dots to show.
    const std::string& NextDots() {
        s += offsetS;
        if (s.size() > kMostDots) s = offsetS;
        return s;
    }

    std::string s = ".";
    std::string offsetS = ".";
};

}  // namespace quorix
