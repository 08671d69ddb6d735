/// How the server weighs a team and scores a match.
#pragma once

#include <optional>
#include <string_view>

namespace quorix::server {

inline constexpr int kStartScore = 1600;

struct TeamSummary {
    /// Grows with the number and the levels of the cards; 0 for a team without a card.
    int strength = 0;
    /// The kind of the highest-level card, which stands for the player in the ranking.
    int leadMonster = 0;
};

/// Nothing when the text is not a team.
std::optional<TeamSummary> SummariseTeam(std::string_view teamText);

/// Elo. A match always moves the score by at least one point, but never below 0.
int ScoreAfterMatch(int score, int opponentScore, bool won);

}  // namespace quorix::server
