#pragma once

#include <optional>

#include "data/design/design_tables.h"
#include "framework/singleton.h"

namespace quorix {

/// Owns the seven design tables for the whole run; each is created when it is first asked for.
class StaticDataRoot : public Singleton<StaticDataRoot> {
public:
    MonsterBaseData& GetMonsterBaseData() { return Created(_MonsterBaseData); }
    LevelUpBaseData& GetLevelUpBaseData() { return Created(_LevelUpBaseData); }
    EggBaseData& GetEggBaseData() { return Created(_EggBaseData); }
    SkillBaseData& GetSkillBaseData() { return Created(_SkillBaseData); }
    SkillLvUpBaseData& GetSkillLvUpBaseData() { return Created(_SkillLvUpBaseData); }
    BuffData& GetBuffData() { return Created(_buff); }
    LevelData& GetLevelData() { return Created(_levelData); }

    /// Does nothing: the records are small, and cards keep pointers to them.
    void ReleaseAll() {}
    /// Empties the cache of every table, definitions included, so that each record is read again; what
    /// was handed out stays valid. The world's reset calls it.
    void ForgetCachedRecords();

private:
    template <class Table>
    static Table& Created(std::optional<Table>& table) {
        return table ? *table : table.emplace();
    }

    std::optional<MonsterBaseData> _MonsterBaseData;
    std::optional<LevelUpBaseData> _LevelUpBaseData;
    std::optional<EggBaseData> _EggBaseData;
    std::optional<SkillBaseData> _SkillBaseData;
    std::optional<SkillLvUpBaseData> _SkillLvUpBaseData;
    std::optional<BuffData> _buff;
    std::optional<LevelData> _levelData;
};

/// Null for an unknown identifier.
inline const MonsterBaseInfo* MonsterKind(int id) {
    return StaticDataRoot::Instance().GetMonsterBaseData().GetInfoById(id);
}

}  // namespace quorix
