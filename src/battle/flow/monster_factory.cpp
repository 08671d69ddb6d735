/*
 * Builds enemy cards from design data. Each route ends in GetAMonster, which looks up the kind and
 * sets the level; the route by level info then adds skill levels and the skill order. An unknown
 * kind passes through the group builders as a null entry, so a group keeps the length that was
 * asked for.
 */
#include "battle/flow/monster_factory.h"

#include <algorithm>

#include "data/design/static_data_root.h"
#include "engine/core/random.h"

namespace quorix {
namespace {
constexpr int kLastRandomKind = 14;
}

TeamCards MonsterFactory::GetAGroupByLevelInfo(const LevelInfo& levelInfo) {
    TeamCards team;
    // Writes into slots that the team already has, so a level may not list more monsters than
    // TeamCards holds.
    std::ranges::transform(levelInfo.GetMonster(), team.begin(), GetEnemyMonsterInfo);
    return team;
}

CardPtr MonsterFactory::GetEnemyMonsterInfo(const EnemyMonsterInfo* tempInfo) {
    CardPtr card = tempInfo ? GetAMonster(tempInfo->Lv, tempInfo->ID) : nullptr;
    if (!card) return nullptr;
    card->SK1_LV = tempInfo->spell_Lv_1;
    card->SK2_LV = tempInfo->spell_Lv_2;
    card->SK3_LV = tempInfo->spell_Lv_3;
    card->ALT.fill("X");
    // Order numbers count from 1: a 2 stores the id given by SkillId(1) as text. A number outside
    // 1 to kSkillCount, or a slot past the end of spellOrder, keeps its "X".
    for (size_t slot = 0; slot < std::min(card->ALT.size(), tempInfo->spellOrder.size()); ++slot) {
        const int number = tempInfo->spellOrder[slot];
        if (number >= 1 && number <= UserMonsterInfo::kSkillCount) {
            card->ALT[slot] = std::to_string(card->SkillId(number - 1));
        }
    }
    return card;
}

CardPtr MonsterFactory::GetAMonster(int level, int monsterId) {
    const MonsterBaseInfo* kind = MonsterKind(monsterId);
    if (!kind) return nullptr;
    auto card = std::make_shared<UserMonsterInfo>(*kind, false);
    card->SetLevel(level);
    return card;
}

std::vector<CardPtr> MonsterFactory::GetAGroupMonster(int level, int TeamStartId, int Count) {
    std::vector<CardPtr> group;
    for (int i = 0; i < Count; ++i) group.push_back(GetAMonster(level, TeamStartId + i));
    return group;
}

std::vector<CardPtr> MonsterFactory::GetAGroupRandomMonster(int level, int TeamCount) {
    std::vector<CardPtr> group;
    for (int i = 0; i < TeamCount; ++i)
        group.push_back(GetAMonster(level, Random::Range(1, kLastRandomKind + 1)));
    return group;
}

std::vector<CardPtr> MonsterFactory::GetARandomLevelMonsterInfos(int baseLv, int Range, int TeamCount) {
    // The level is drawn once, before the group is built: baseLv 10 and Range 3 give every card
    // 10, or every card 11, or every card 12.
    return GetAGroupRandomMonster(Random::Range(baseLv, baseLv + Range), TeamCount);
}

}  // namespace quorix
