#include <fmt/core.h>

#include <algorithm>

#include "balance/checks.h"
#include "balance/headless_game.h"
#include "balance/teams.h"
#include "battle/flow/monster_factory.h"
#include "data/design/static_data_root.h"
#include "data/rules/game_data.h"

namespace quorix::balance {
namespace {

constexpr int kQuickBattles = 40;
constexpr int kFullBattles = 120;
constexpr int kStagesPerLine = 10;

/// The level at which a random team of SR cards wins half its battles: each loss raises the next team by a
/// level and each win lowers it, so the levels hover around that point.
double EvenLevel(int stage, int battles) {
    const LevelInfo& record = *StaticDataRoot::Instance().GetLevelData().GetInfoById(stage);
    TeamCards enemies = MonsterFactory::GetAGroupByLevelInfo(record);
    int level = 1;
    for (const CardPtr& enemy : enemies) {
        if (!enemy) continue;
        // An arena match leaves out a card without an identifier.
        enemy->ID = enemy->MID;
        level = enemy->GetLevel();
    }

    double sum = 0;
    for (int battle = 0; battle < battles; ++battle) {
        const Kinds kinds = DrawRoundedTeam(GameData::allUserMonsterInfos.at(ConstData::cardSR));
        level += FightMatch(LineUp(MakeCards(kinds, level)), enemies).won ? -1 : 1;
        level = std::clamp(level, ConstData::monsterCardMinLevel, ConstData::monsterCardMaxLevel);
        sum += level;
    }
    return sum / battles;
}

}  // namespace

void MeasureStages(const ProcessPool& pool, Sample sample, Report& report) {
    const int battles = sample == Sample::Full ? kFullBattles : kQuickBattles;
    const auto levels = pool.Run("stages", ConstData::MaxLevel,
                                 [battles](int index) { return EvenLevel(index + 1, battles); });
    report.Heading("The level at which a random SR team wins half its battles, stage by stage");
    for (size_t first = 0; first < levels.size(); first += kStagesPerLine) {
        std::string line = fmt::format("        from {:2}:", first + 1);
        for (size_t i = first; i < std::min(first + kStagesPerLine, levels.size()); ++i)
            line += fmt::format(" {:5.1f}", levels[i]);
        report.Heading(line);
    }
}

}  // namespace quorix::balance
