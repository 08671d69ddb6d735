#include "server/arena_rules.h"

#include <algorithm>
#include <cmath>

#include "server/bad_request.h"
#include "server/json_text.h"

namespace quorix::server {
namespace {

constexpr int kMaxLevel = 60;
/// What a card is worth, in levels, just for being in the team.
constexpr int kCardBaseStrength = 4;
constexpr double kEloMaxChange = 32;
/// A lead of this many points makes a win ten times as likely as a loss.
constexpr double kEloScale = 400;

}  // namespace

std::optional<TeamSummary> SummariseTeam(std::string_view teamText) {
    try {
        TeamSummary team;
        int leadLevel = 0;
        for (const Json& card : ParseList(teamText, "TeamData")) {
            const int monster = IntegerField(card, "MID");
            if (monster <= 0) continue;
            const int level = std::clamp(IntegerField(card, "LV"), 1, kMaxLevel);
            team.strength += kCardBaseStrength + level;
            if (level > leadLevel) {
                leadLevel = level;
                team.leadMonster = monster;
            }
        }
        return team;
    } catch (const BadRequest&) {
        return std::nullopt;
    }
}

int ScoreAfterMatch(int score, int opponentScore, bool won) {
    const double winChance = 1 / (1 + std::pow(10, (opponentScore - score) / kEloScale));
    const double surprise = won ? 1 - winChance : winChance;
    const int change = std::max(1, static_cast<int>(std::lround(kEloMaxChange * surprise)));
    return std::max(0, won ? score + change : score - change);
}

}  // namespace quorix::server
