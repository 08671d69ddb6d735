#pragma once

#include <array>
#include <string_view>

namespace quorix {

/// The four scales on which a stat earns its letter, from "S" down to "D".
class CardRatings {
public:
    /// For the evaluations of attack, defence and health.
    static std::string_view GetMonsterCardOtherLevel(int value) { return Letter(value, {110, 100, 90, 80}); }
    /// For a kind's speed.
    static std::string_view GetMonsterCardSpeelLevel(int value) {
        return Letter(value, {121, 116, 111, 106});
    }
    /// For critical rate, effect hit and effect resistance.
    static std::string_view GetMonsterCardLevel(int value) { return Letter(value, {31, 21, 11, 6}); }
    static std::string_view GetMonsterCardCritDemageLevel(int value) {
        return Letter(value, {181, 171, 161, 151});
    }

private:
    /// `lowest` holds the lowest value of each letter but the last.
    static std::string_view Letter(int value, const std::array<int, 4>& lowest) {
        constexpr std::string_view kLetters = "SABCD";
        size_t rank = 0;
        while (rank < lowest.size() && value < lowest[rank]) ++rank;
        return kLetters.substr(rank, 1);
    }
};

}  // namespace quorix
