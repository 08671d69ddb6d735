#pragma once

#include <deque>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/design/buff_info.h"
#include "data/design/egg_base_info.h"
#include "data/design/level_info.h"
#include "data/design/level_steps.h"
#include "data/design/monster_base_info.h"
#include "data/design/skill_base_info.h"

namespace quorix {

/// A read-only table that loads each record from its own resource on first use. For the main thread only.
/// A record that was handed out stays valid for as long as the table, even after Release.
template <class Info, class Key = int>
class DesignTable {
public:
    DesignTable(const DesignTable&) = delete;
    DesignTable& operator=(const DesignTable&) = delete;

    /// Null when the resource is missing or unreadable.
    const Info* GetInfoById(const Key& key);
    /// Bypasses the cache.
    std::optional<Info> ReadInfoById(const Key& key) const;
    /// Writes the record among the resources, for authoring tools.
    void SaveInfo(const Info& info) const;
    /// Stands in for the resource of the record's key until Release, for tests and tools.
    const Info& Define(Info info);
    void Release();

protected:
    enum class CacheHits { Silent, Logged };

    DesignTable(std::string folder, std::string prefix, CacheHits cacheHits);

    /// Looks up the keys 1 to `lastKey`, gaps or not, and returns the cache in the order it was filled.
    std::vector<const Info*> LoadUpTo(int lastKey) requires std::is_same_v<Key, int>;

    std::string fileHead;
    std::unordered_map<Key, const Info*> mInfosDict;

private:
    std::string FileName(const Key& key) const;

    std::string folder_;
    CacheHits cacheHits_;
    std::deque<Info> loaded_;
    std::size_t releasedCount_ = 0;  // how many at the front of `loaded_` have left the cache
};

class MonsterBaseData : public DesignTable<MonsterBaseInfo> {
public:
    MonsterBaseData();
    std::vector<const MonsterBaseInfo*> GetAllInfos();
};

class LevelUpBaseData : public DesignTable<LevelUpBaseInfo> {
public:
    LevelUpBaseData();
};

class EggBaseData : public DesignTable<EggBaseInfo> {
public:
    EggBaseData();
};

class SkillBaseData : public DesignTable<SkillBaseInfo> {
public:
    SkillBaseData();
    std::vector<const SkillBaseInfo*> GetAllInfos();
};

class SkillLvUpBaseData : public DesignTable<SkillLvUpBaseInfo> {
public:
    SkillLvUpBaseData();
};

class BuffData : public DesignTable<BuffInfo, std::string> {
public:
    BuffData();
};

class LevelData : public DesignTable<LevelInfo> {
public:
    LevelData();
    /// Reloads the levels from 1 up to the first that is missing.
    std::vector<const LevelInfo*> GetAllInfos();
    /// How many levels are in the cache.
    int GetCount() const { return static_cast<int>(mInfosDict.size()); }
};

}  // namespace quorix
