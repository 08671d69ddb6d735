/*
 * Plays many new accounts through the first stages and judges how well the game receives them.
 * Each player is a job of the pool: it takes the gift, fields the proposed team, in some cases
 * meets the arena rivals, and then fights the stages in order until one has used up its tries.
 * CheckOpening adds the players' tallies together and holds them against the targets. The rivals
 * come from the server's own store, kept in memory.
 */
#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "balance/checks.h"
#include "balance/collection.h"
#include "balance/headless_game.h"
#include "data/rules/game_data.h"
#include "engine/core/resources.h"
#include "engine/json/json.h"
#include "net/client/save_keys.h"
#include "server/game_store.h"
#include "server/server_options.h"

namespace quorix::balance {
namespace {

constexpr int kQuickPlayers = 200;
constexpr int kFullPlayers = 1000;
constexpr int kOpeningStages = 5;
/// A stage that takes more tries than this has made the player grind.
constexpr int kTriesWithoutGrinding = 3;
/// The server picks among a few rivals with dice of its own. Asking this often meets them all.
constexpr int kRivalRequests = 200;

// Must stay trivially copyable, since the pool passes results between processes as bytes. A string
// or vector in here would not compile.
struct Opening {
    Tally arenaWins;
    Outcome firstBattle;
    std::array<Tally, kOpeningStages> stageWins;
    bool cleared = false;
};

// Saves the team as that of a made-up device, then asks for opponents again and again. The set
// keeps each team text once, however often it is drawn.
std::set<std::string> RivalTeamsOfferedTo(const TeamCards& team) {
    constexpr char kDevice[] = "new-player";
    server::GameStore store(server::GameStore::kInMemory,
                            [] { return server::ReadRivals(Resources::FullPath(server::kRivalsAsset)); });
    store.Write(kDevice, save_key::kTeam, json::ToJson(UserTeamInfos{{team.begin(), team.end()}}));
    std::set<std::string> offered;
    for (int request = 0; request < kRivalRequests; ++request) {
        if (const auto rival = store.FindOpponent(kDevice, "")) offered.insert(rival->teamText);
    }
    return offered;
}

// One match against each different rival; with none on offer the tally stays empty. Every slot of
// the current team must hold a card, because the copying dereferences them all.
Tally FightArenaRivals() {
    const TeamCards team = GameData::GetTeamCards(GameData::curTeamIndex);
    Tally wins;
    for (const std::string& rival : RivalTeamsOfferedTo(team)) {
        // Copies, so that every match and the stages after them find the cards as the gift left them.
        TeamCards copies;
        std::ranges::transform(team, copies.begin(),
                               [](const CardPtr& card) { return std::make_shared<UserMonsterInfo>(*card); });
        wins.Count(FightMatch(copies, json::FromJson<UserTeamInfos>(rival).Slots()).won);
    }
    return wins;
}

Opening PlayOpening(int player) {
    // Each meets all the rivals on offer, so a few players make as large a sample as the stages get.
    constexpr int kPlayersPerArenaVisit = 5;
    TakeGift();
    TakeAutomaticTeam();
    Opening opening;
    // Players 0, 5, 10 and so on go, which makes 200 visits among 1000 players.
    if (player % kPlayersPerArenaVisit == 0) opening.arenaWins = FightArenaRivals();

    for (int stage = 1; stage <= kOpeningStages; ++stage) {
        Tally& wins = opening.stageWins[stage - 1];
        while (wins.hits == 0) {
            // Tested before each fight, so a win on the third try still counts, while three losses
            // end the opening with `cleared` false.
            if (wins.tries == kTriesWithoutGrinding) return opening;
            const Outcome outcome = FightStage(stage, GameSpeedType::One);
            // Only the very first try is kept, so later tries cannot improve the figures for the
            // first battle.
            if (stage == 1 && wins.tries == 0) opening.firstBattle = outcome;
            wins.Count(outcome.won);
        }
    }
    opening.cleared = true;
    return opening;
}

}  // namespace

void CheckOpening(const ProcessPool& pool, Sample sample, Report& report) {
    const auto openings =
        pool.Run("opening", sample == Sample::Full ? kFullPlayers : kQuickPlayers, PlayOpening);
    Tally firstWins, cleared, arenaWins;
    std::array<Tally, kOpeningStages> stageWins;
    double latestAction = 0;
    double longest = 0;
    for (const Opening& opening : openings) {
        firstWins.Count(opening.firstBattle.won);
        // The worst player decides, not the average. One who saw no action brings in kNever, which
        // misses the target.
        latestAction = std::max(latestAction, opening.firstBattle.firstAction);
        longest = std::max(longest, opening.firstBattle.seconds);
        cleared.Count(opening.cleared);
        // Players who skipped the arena add an empty tally, which leaves the share as it is. The
        // same goes for stages that a player did not reach.
        arenaWins += opening.arenaWins;
        for (int i = 0; i < kOpeningStages; ++i) stageWins[i] += opening.stageWins[i];
    }

    report.Heading(fmt::format("{} new players with the gift's automatic team", openings.size()));
    report.Judge("win stage 1 at once", firstWins.Share(), Unit::Percent, AtLeast(0.98));
    report.Judge("latest first action", latestAction, Unit::Seconds, AtMost(10));
    report.Judge("longest first battle, at x1", longest, Unit::Seconds, AtMost(kMinute));
    report.Judge(fmt::format("clear stages 1 to {} without a replay, in {} tries each", kOpeningStages,
                             kTriesWithoutGrinding),
                 cleared.Share(), Unit::Percent, AtLeast(0.98));
    // Shares of tries, not of players: if 950 of 1000 win at once and 50 on their second try, that
    // is 1000 of 1050, or 95.2 %.
    for (int i = 0; i < kOpeningStages; ++i)
        report.Detail(fmt::format("stage {}: {:.1f} % of tries won", i + 1, stageWins[i].Share() * 100));
    report.Judge("win against the arena rivals they are offered", arenaWins.Share(), Unit::Percent,
                 AtLeast(0.5));
}

}  // namespace quorix::balance
