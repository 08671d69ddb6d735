/*
 * Joins the tables of monsters, kits, moves and stats into the list from which the rest of the
 * content is built. Each monster is matched to its kit by key, and its skills are made before its
 * record, which stores their ids. The skill orders used by stages and rivals are also read and
 * shifted here.
 */
#include "tables/roster.h"

#include <algorithm>

#include "tables/cells.h"
#include "tables/stats.h"

namespace quorix::content {

std::vector<int> Monster::SkillOrder(std::vector<int> places, int shift) const {
    // With {1, 2, 3}, a shift of 1 gives {2, 3, 1}, and so does a shift of 4. The list must not be
    // empty, which ReadOrder ensures.
    std::ranges::rotate(places, places.begin() + shift % std::ssize(places));
    for (int& place : places) {
        // A passive skill cannot be used in turn, so the first skill takes its place; CheckKit has
        // made sure that one is an attack.
        if (kit[place - 1].info.SkillType == AllEnum::SkillType::Passive) place = 1;
    }
    return places;
}

Roster ReadRoster(const Path& tables, Buffs& buffs) {
    const Table monsters = Table::Load(tables / "monsters.tsv");
    const Table kits = Table::Load(tables / "kits.tsv");
    monsters.RequireUnique("key");
    monsters.RequireUnique("name");
    kits.RequireUnique("monster");
    // Looks for kits without a monster; the loop below looks up the kit of each monster.
    for (const Row& kit : kits) monsters.Get("key", kit.Text("monster"), &kit);

    const StatRules statRules(tables);
    KitReader kitReader(ReadMoves(Table::Load(tables / "moves.tsv"), buffs), buffs);
    Roster roster;
    for (const Row& row : monsters) {
        const int id = row.Int("id");
        // Skill ids are worked out from this id, so a gap or repeat would upset their numbering
        // too.
        if (id != std::ssize(roster) + 1) row.Fail("ids must count up from 1", row.Text("id"));
        const Row& kitRow = kits.Get("monster", row.Text("key"), &row);
        const Kit kit = kitReader.Read(kitRow, id);
        MonsterBaseInfo info{.ID = id,
                             .name = row.Text("name"),
                             .rare = row.Text("rarity"),
                             .des = row.Text("description"),
                             .resPath = row.Text("key"),
                             .skill1 = kit[0].info.ID,
                             .skill2 = kit[1].info.ID,
                             .skill3 = kit[2].info.ID};
        statRules.Apply(row, kitRow, info);
        roster.push_back({info, row.Text("element"), kit});
    }
    return roster;
}

// Returns places in the kit, from 1 to 3, not skill ids. Repeats are allowed, and an empty cell
// fails because it lacks the first skill.
std::vector<int> ReadOrder(const Row& row, int slotCount) {
    std::vector<int> places;
    for (const std::string& word : row.Words("order"))
        places.push_back(ToIntWithin(row, word, 1, kSkillsPerKind));
    if (std::ssize(places) > slotCount) row.Fail("the order is too long", row.Text("order"));
    // Only the first skill is sure to deal damage, and a team that deals none would fight for ever.
    if (std::ranges::count(places, 1) == 0)
        row.Fail("the order must hold the first skill", row.OptionalText("order"));
    return places;
}

}  // namespace quorix::content
