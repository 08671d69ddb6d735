/*
 * Walks the identifier ranges of monsters and eggs once and groups the kinds found by rarity, so
 * that later draws need no search through the tables. The indexes are static and hold pointers to
 * records of the design tables, not copies. Until MonsterClassify has run, both lookups give null.
 */
#include "data/player/catalogue.h"

#include "data/design/static_data_root.h"
#include "engine/core/random.h"
#include "framework/const_data.h"

namespace quorix {

void Catalogue::MonsterClassify() {
    allUserMonsterInfos.clear();
    allMonsterCardID.clear();
    // The upper bound is excluded here, whereas the egg range below includes its last identifier.
    for (int id = 1; id < ConstData::cardMaxCount; ++id) {
        const MonsterBaseInfo* monster = MonsterKind(id);
        if (!monster) continue;
        SaveCurrentAllMonsterCardID(id);
        allUserMonsterInfos[monster->rare].push_back(monster);
    }
    MonsterCardClassify();
}

void Catalogue::MonsterCardClassify() {
    allEggBaseInfos.clear();
    for (int id = ConstData::eggMinId; id <= ConstData::eggMaxId; ++id) {
        const EggBaseInfo* egg = StaticDataRoot::Instance().GetEggBaseData().GetInfoById(id);
        // try_emplace keeps the first entry, so the egg with the lowest identifier represents its
        // rarity.
        if (egg) allEggBaseInfos.try_emplace(egg->Rare, egg);
    }
}

void Catalogue::SaveCurrentAllMonsterCardID(int monsterId) {
    allMonsterCardID.push_back(monsterId);
}

const MonsterBaseInfo* Catalogue::RandomMonsterOf(const std::string& rare) {
    const auto found = allUserMonsterInfos.find(rare);
    if (found == allUserMonsterInfos.end()) return nullptr;
    // This list has at least one element, because an entry is created only by adding a kind to it.
    const auto& monsters = found->second;
    return monsters.at(Random::Range(0, static_cast<int>(monsters.size())));
}

const EggBaseInfo* Catalogue::EggKindOf(const std::string& rare) {
    const auto found = allEggBaseInfos.find(rare);
    return found == allEggBaseInfos.end() ? nullptr : found->second;
}

}  // namespace quorix
