/*
 * Reads the tables for stages, eggs, card levels and skill levels into records, and stops at a row
 * that breaks the numbering or a limit. Stages need the finished roster, because they name
 * monsters by key and store their ids. The other three depend on nothing but their own table.
 * Where ids are numbered, the expected number is the count of records so far plus one, which rules
 * out gaps and changes of order.
 */
#include "tables/progression.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "tables/cells.h"

namespace quorix::content {
namespace {

/// The game rolls an egg in ten-thousandths.
constexpr float kSmallestChance = 0.01f;

/// The row's number in `column`, which must be `expected`.
int ReadNumbering(const Row& row, std::string_view column, std::ptrdiff_t expected) {
    if (row.Int(column) != expected)
        row.Fail("expected the number " + std::to_string(expected), row.Text(column));
    return row.Int(column);
}

EnemyMonsterInfo ReadEnemy(const Row& row, const std::string& word, int slot, const Roster& roster) {
    // A dash leaves the slot empty, with the record's default values.
    if (word == "-") return {};
    const NamedValue enemy(word, "+");
    const auto monster =
        std::ranges::find(roster, enemy.name, [](const Monster& kind) { return kind.info.resPath; });
    if (monster == roster.end()) row.Fail("no such monster", enemy.name);

    int level = ToIntWithin(row, row.Text("level"), 1, kTopCardLevel);
    // The suffix raises a single enemy above the row's level, up to the top: at level 58, "+2" is
    // accepted and "+3" is not.
    if (!enemy.value.empty()) level += ToIntWithin(row, enemy.value, 0, kTopCardLevel - level);
    const int skillLevel = ToIntWithin(row, row.Text("skill_level"), 1, kTopSkillLevel);
    // The slot shifts the order, so neighbours do not all start with the same skill. Unused places
    // are then filled with 0, which gives the list its fixed length.
    std::vector<int> order = monster->SkillOrder(ReadOrder(row, kOrderSlots), slot);
    order.resize(kOrderSlots);
    return {monster->info.ID, level, skillLevel, skillLevel, skillLevel, order};
}

}  // namespace

std::vector<LevelInfo> ReadStages(const Table& table, const Roster& roster) {
    table.RequireUnique("title");
    std::vector<LevelInfo> stages;
    for (const Row& row : table) {
        const int id = ReadNumbering(row, "id", std::ssize(stages) + 1);
        LevelInfo stage{id, row.Text("title"), row.Text("description"), "stage_" + std::to_string(id)};

        const std::vector<std::string> team = row.Words("team");
        // Six dashes have the right length but would make a stage without enemies.
        if (team.size() != kTeamSize || std::ranges::count(team, "-") == kTeamSize) {
            row.Fail("a team has six slots and at least one enemy", row.OptionalText("team"));
        }
        // The record has six separate fields; these pointers let the loop fill them by slot
        // number.
        const std::array slots{&stage.info_1, &stage.info_2, &stage.info_3,
                               &stage.info_4, &stage.info_5, &stage.info_6};
        for (int slot = 0; slot < kTeamSize; ++slot) *slots[slot] = ReadEnemy(row, team[slot], slot, roster);
        stages.push_back(stage);
    }
    return stages;
}

std::vector<EggBaseInfo> ReadEggs(const Table& table) {
    table.RequireUnique("rarity");
    std::vector<EggBaseInfo> eggs;
    for (const Row& row : table) {
        EggBaseInfo egg{.ID = ReadNumbering(row, "id", std::ssize(eggs) + 1), .Rare = row.Text("rarity")};
        // Called only for its check that the text is a known rarity; the record keeps the text.
        ToEnum<EggRareType>(row, egg.Rare);
        for (const EggRareType rarity : EnumUtils::GetEnumValues<EggRareType>()) {
            // The table has one column for each rarity, named after the enumerator, and the
            // chances are stored in the order of the enum.
            const std::string_view column = EnumUtils::GetName(rarity);
            if (row.Float(column) < 0) row.Fail("a chance cannot be negative", row.Text(column));
            egg.Probability.push_back(row.Float(column));
        }
        const float sum = std::accumulate(egg.Probability.begin(), egg.Probability.end(), 0.0f);
        // Half of the smallest step allows for float rounding but not for a real gap: three times
        // 33.33 gives 99.99 and fails, while 33.33, 33.33 and 33.34 pass.
        if (std::abs(sum - kWholePercent) > kSmallestChance / 2)
            row.Fail("the chances do not add up to 100", std::to_string(sum));
        eggs.push_back(egg);
    }
    return eggs;
}

std::vector<LevelUpBaseInfo> ReadCardLevels(const Table& table) {
    std::vector<LevelUpBaseInfo> steps;
    int previousFrom = 0;
    for (const Row& row : table) {
        // The first band must start at 1 and each later one above the band before it, so no level
        // is left out.
        const int from = steps.empty() ? ReadNumbering(row, "from", 1)
                                       : ToIntWithin(row, row.Text("from"), previousFrom + 1, kTopCardLevel);
        const int exp = ToIntWithin(row, row.Text("exp"), 1, kLargestNumber);
        // The limit keeps the product within an int: with 1000 exp, gold_per_exp may be at most
        // 2147483.
        const int gold =
            exp * ToIntWithin(row, row.Text("gold_per_exp"), 1, std::numeric_limits<int>::max() / exp);
        // Each band runs to the top until the next one cuts it short.
        steps.resize(from - 1);
        // With bands from 1 and from 10, the first fills levels 1 to 60; the second cuts the list
        // to nine entries and fills 10 to 60 anew.
        for (int level = from; level <= kTopCardLevel; ++level) steps.push_back({level, exp, gold});
        previousFrom = from;
    }
    return steps;
}

std::vector<SkillLvUpBaseInfo> ReadSkillLevels(const Table& table) {
    std::vector<SkillLvUpBaseInfo> steps;
    // Level 1 is where a skill starts, so no step leads to it. Rows are found by level, so their
    // order in the table does not matter.
    for (int level = 2; level <= kTopSkillLevel; ++level) {
        const Row& row = table.Get("level", std::to_string(level));
        steps.push_back({level, ToIntWithin(row, row.Text("uses"), 1, kLargestNumber)});
    }
    return steps;
}

}  // namespace quorix::content
