// Turns the designer's tables into the game's design records, the practice rivals and the list of skill
// icons.

#include <fmt/core.h>

#include "common/tool_main.h"
#include "engine/json/json.h"
#include "tables/icons.h"
#include "tables/progression.h"
#include "tables/rivals.h"

namespace quorix::content {
namespace {

/// Replaces a whole table, so that a record whose row was removed does not linger.
template <class Info, class Key = int>
void WriteTable(const Path& folder, const std::vector<Info>& records, Key Info::*key = &Info::ID) {
    // Callers pass the records as an argument, so they are complete before the old folder goes.
    // File names come from the key, so two records with the same key would end up in one file.
    std::filesystem::remove_all(folder);
    for (const Info& record : records) {
        WriteFile(folder / fmt::format("{}_{}.txt", Info::kRecordName, record.*key), json::ToJson(record));
    }
}

void Build(const Path& tables, const Path& assets, const Path& iconList) {
    // Not const, because reading the roster adds relay buffs to it.
    Buffs buffs(Table::Load(tables / "buffs.tsv"));
    const Roster roster = ReadRoster(tables, buffs);
    std::vector<MonsterBaseInfo> monsters;
    std::vector<SkillBaseInfo> skills;
    for (const Monster& monster : roster) {
        monsters.push_back(monster.info);
        for (const Skill& skill : monster.kit) skills.push_back(skill.info);
    }

    const Path data = assets / "Data/StaticData";
    WriteTable(data / "MonsterBaseData", monsters);
    WriteTable(data / "SkillBaseData", skills);
    // Must come after ReadRoster, or the relay buffs that skills refer to would have no record.
    // Buff ids are text, hence the explicit key.
    WriteTable(data / "BuffData", buffs.Records(), &BuffInfo::ID);
    // Stages are numbered by their level field instead of an ID.
    WriteTable(data / "LevelData", ReadStages(Table::Load(tables / "stages.tsv"), roster), &LevelInfo::level);
    WriteTable(data / "EggBaseData", ReadEggs(Table::Load(tables / "eggs.tsv")));
    WriteTable(data / "LevelUpBaseData", ReadCardLevels(Table::Load(tables / "card_levels.tsv")));
    WriteTable(data / "SkillLvUpBaseData", ReadSkillLevels(Table::Load(tables / "skill_levels.tsv")));
    // Rivals and stages refer to monsters and skills by the ids in this same roster, so they have
    // to be built in the same run as the tables above.
    WriteFile(assets / "Data/Rivals.json", MakeRivals(Table::Load(tables / "rivals.tsv"), roster));
    WriteFileIfChanged(iconList, ListIcons(roster, buffs));
}

}  // namespace
}  // namespace quorix::content

int main(int argc, char** argv) {
    return quorix::content::RunTool([argc, argv] {
        // The program's own name counts as one, which leaves three arguments. Throwing inside the
        // lambda leaves the error to RunTool.
        if (argc != 4)
            throw std::invalid_argument("usage: build_design_data TABLES_FOLDER ASSETS_FOLDER ICON_LIST");
        quorix::content::Build(argv[1], argv[2], argv[3]);
    });
}
