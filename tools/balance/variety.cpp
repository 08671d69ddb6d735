/*
 * Plays large numbers of random matches and judges how even and how long they are. CheckVariety
 * runs the checks in turn; each hands PlayMatches a function that sets up and fights one match at
 * a given level, then reduces the returned matches to a win rate or a longest time for the report.
 * The longest times of the checks by kind are gathered across the rarities and judged near the
 * end.
 */
#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "balance/checks.h"
#include "balance/headless_game.h"
#include "balance/teams.h"
#include "data/rules/game_data.h"
#include "engine/core/random.h"

namespace quorix::balance {
namespace {

constexpr int kTeamSize = UserInfo::kTeamSize;
/// Enough to make starting a process cheap beside them.
constexpr int kMatchesPerJob = 40;

// Matches of the quick sample.
constexpr int kMatchesPerRarityStep = 600;
// A match has twelve places, so a kind appears in about 60 * 12 = 720 teams of the quick sample.
constexpr int kMatchesPerKind = 60;
constexpr int kOrderMatches = 400;
constexpr int kHealingMatches = 400;
constexpr int kFullSampleFactor = 3;

// Bounded on both sides: a rarer team that wins too often misses the target just as one that wins
// too seldom does.
constexpr Target kRarityStep{0.60, 0.85};
constexpr Target kKindRate{0.35, 0.65};
/// Clear of an even chance by more than the sample's error.
constexpr Target kOrderRate = AtLeast(0.55);

struct Match {
    Outcome outcome;
    /// The kinds of the team whose outcome it is, and of the other.
    std::array<int, kTeamSize> kinds{};
    std::array<int, kTeamSize> otherKinds{};
};

// Reads the kind from every slot, so both teams must be full. The outcome is that of the first
// team, whichever side it fought on.
Match Fight(const TeamCards& team, const TeamCards& other) {
    Match match{FightOnEitherSide(team, other)};
    std::ranges::transform(team, match.kinds.begin(), &UserMonsterInfo::MID);
    std::ranges::transform(other, match.otherKinds.begin(), &UserMonsterInfo::MID);
    return match;
}

/// Plays at least `count` matches, each at a level of the campaign that is drawn by lot.
std::vector<Match> PlayMatches(const ProcessPool& pool, const std::string& title, int count,
                               const std::function<Match(int level)>& play) {
    // Rounds up to whole jobs: 610 matches would take (610 + 39) / 40 = 16 jobs and so play 640.
    const auto batches = pool.Run(title, (count + kMatchesPerJob - 1) / kMatchesPerJob, [&](int) {
        std::array<Match, kMatchesPerJob> batch;
        for (Match& match : batch) match = play(Random::Range(1, ConstData::MaxLevel + 1));
        return batch;
    });
    std::vector<Match> matches;
    for (const auto& batch : batches) matches.insert(matches.end(), batch.begin(), batch.end());
    return matches;
}

double WinRate(const std::vector<Match>& matches) {
    Tally wins;
    for (const Match& match : matches) wins.Count(match.outcome.won);
    return wins.Share();
}

// Needs at least one match, since an empty range has no maximum. PlayMatches ensures that for a
// positive count.
double Longest(const std::vector<Match>& matches) {
    return std::ranges::max(matches, {}, [](const Match& match) { return match.outcome.seconds; })
        .outcome.seconds;
}

// Returns a copy, which callers may draw from without emptying the shared list.
Kinds KindsOf(const char* rarity) {
    return GameData::allUserMonsterInfos.at(rarity);
}

// The rarity is drawn before its kinds, so a rarity with many kinds gets no greater chance.
Kinds KindsOfAnyOneRarity() {
    return KindsOf(kRarities[Random::Range(0, static_cast<int>(kRarities.size()))]);
}

// Takes the team's kinds out of the pool, so a second team drawn from the same pool shares no kind
// with the first.
TeamCards DrawTeam(Kinds& pool, int level) {
    return LineUp(MakeCards(DrawKinds(pool, kTeamSize), level));
}

void CheckRaritySteps(const ProcessPool& pool, int factor, Report& report) {
    // Starts at 1 because each rarity is set against the one before it, which makes three pairings
    // of the four.
    for (size_t step = 1; step < kRarities.size(); ++step) {
        const std::string title = fmt::format("{} beats {}", kRarities[step], kRarities[step - 1]);
        const auto matches = PlayMatches(pool, title, kMatchesPerRarityStep * factor, [step](int level) {
            Kinds rarer = KindsOf(kRarities[step]);
            Kinds commoner = KindsOf(kRarities[step - 1]);
            const TeamCards team = DrawTeam(rarer, level);
            return Fight(team, DrawTeam(commoner, level));
        });
        report.Judge(title, WinRate(matches), Unit::Percent, kRarityStep);
    }
}

/// Returns the longest match.
double CheckKinds(const ProcessPool& pool, int factor, const char* rarity, Report& report) {
    Kinds kinds = KindsOf(rarity);
    const int count = kMatchesPerKind * factor * static_cast<int>(kinds.size());
    const auto matches = PlayMatches(pool, fmt::format("{} kinds", rarity), count, [&kinds](int level) {
        // Both teams draw from one fresh copy, so no kind stands on both sides, where its win and
        // its loss would cancel out. A rarity therefore needs at least twelve kinds, or DrawKinds
        // throws.
        Kinds undrawn = kinds;
        const TeamCards team = DrawTeam(undrawn, level);
        return Fight(team, DrawTeam(undrawn, level));
    });

    std::map<int, Tally> wins;
    for (const Match& match : matches) {
        for (const int kind : match.kinds) wins[kind].Count(match.outcome.won);
        // The other team won exactly when the first did not, so each match adds six hits and six
        // misses, and the average rate is one half.
        for (const int kind : match.otherKinds) wins[kind].Count(!match.outcome.won);
    }
    // The tallies are filled by the cards' MID but read by the kind's ID, so the two must be the
    // same number.
    const auto rateOf = [&wins](const MonsterBaseInfo* kind) { return wins[kind->ID].Share(); };
    // Sorted from the lowest rate up, which puts the weakest kind in front and the strongest at
    // the back.
    std::ranges::stable_sort(kinds, {}, rateOf);
    for (const auto& [rank, kind] : {std::pair{"weakest", kinds.front()}, {"strongest", kinds.back()}}) {
        report.Judge(fmt::format("teams with the {} {} kind win ({})", rank, rarity, kind->resPath),
                     rateOf(kind), Unit::Percent, kKindRate);
    }
    for (const MonsterBaseInfo* kind : kinds)
        report.Detail(fmt::format("{:<18} {:.1f} %", kind->resPath, rateOf(kind) * 100));
    return Longest(matches);
}

Match OrderedAgainstFirstSkills(int level) {
    const std::vector<CardPtr> cards = MakeCards(DrawRoundedTeam(KindsOfAnyOneRarity()), level);
    std::vector<CardPtr> copies;
    // Copied card by card because LineUp writes the skill order into the cards. The copies keep
    // the rolled values, so the teams differ in their skill order alone.
    for (const CardPtr& card : cards) copies.push_back(std::make_shared<UserMonsterInfo>(*card));
    return Fight(LineUp(cards), LineUp(copies, kFirstSkillOnly));
}

Match HealersAgainstHealers(int level) {
    static constexpr std::array kOrders{kUsualOrder, SkillOrder{0, 1, 1}, SkillOrder{0, 1, 2}};
    const Kinds ofOneRarity = KindsOfAnyOneRarity();
    const auto drawTeam = [&] {
        // Each team draws from its own copy of the pool, so the two may share kinds, though not
        // within a team.
        Kinds pool = ofOneRarity;
        const Kinds kinds =
            DrawKinds(pool, kTeamSize, [](auto& kind) { return IsHealer(kind) || IsTank(kind); });
        return LineUp(MakeCards(kinds, level), kOrders[Random::Range(0, static_cast<int>(kOrders.size()))]);
    };
    const TeamCards team = drawTeam();
    return Fight(team, drawTeam());
}

}  // namespace

void CheckVariety(const ProcessPool& pool, Sample sample, Report& report) {
    const int factor = sample == Sample::Full ? kFullSampleFactor : 1;
    report.Heading("Random teams at equal levels, sides drawn by lot");
    CheckRaritySteps(pool, factor, report);

    double longest = 0;
    for (const char* rarity : kRarities)
        longest = std::max(longest, CheckKinds(pool, factor, rarity, report));

    const auto ordered = PlayMatches(pool, "skill orders", kOrderMatches * factor, OrderedAgainstFirstSkills);
    report.Judge("a tank, a healer and ordered skills beat first skills", WinRate(ordered), Unit::Percent,
                 kOrderRate);

    const auto healing = PlayMatches(pool, "healing teams", kHealingMatches * factor, HealersAgainstHealers);
    // The figure and its limit are both in seconds; the unit just sets how they are shown.
    report.Judge("longest match within a rarity, at x1", longest, Unit::Minutes, AtMost(kEndlessSeconds));
    report.Judge("longest match of nothing but tanks and healers, at x1", Longest(healing), Unit::Minutes,
                 AtMost(kEndlessSeconds));
}

}  // namespace quorix::balance
