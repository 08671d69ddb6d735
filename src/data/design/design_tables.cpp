/*
 * Loads design records by key and caches them. A lookup tries the map first, then reads the
 * record's JSON resource, stores it in a deque and maps the key to it. The classes at the end
 * supply each table's folder, file prefix and whether cache hits are logged.
 */
#include "data/design/design_tables.h"

#include "engine/core/log.h"
#include "framework/const_data.h"
#include "framework/serialization/assets_path.h"
#include "framework/serialization/data_loader.h"

namespace quorix {
namespace {

namespace ResPath = AssetsPath::ResPath;

constexpr int kMostLevels = 300;

template <class Info>
auto KeyOf(const Info& info) {
    return info.ID;
}

// Levels are keyed by their level number; for them this plain overload wins over the template.
int KeyOf(const LevelInfo& info) {
    return info.level;
}

}  // namespace

template <class Info, class Key>
DesignTable<Info, Key>::DesignTable(std::string folder, std::string prefix, CacheHits cacheHits)
    : fileHead(std::move(prefix)), folder_(std::move(folder)), cacheHits_(cacheHits) {}

template <class Info, class Key>
const Info* DesignTable<Info, Key>::GetInfoById(const Key& key) {
    if (const auto cached = mInfosDict.find(key); cached != mInfosDict.end()) {
        if (cacheHits_ == CacheHits::Logged) Log::Info("从缓存中读取:{}{} 信息", fileHead, key);
        return cached->second;
    }
    std::optional<Info> info = ReadInfoById(key);
    // A failure is not cached, so the next lookup of the same key tries the resource again.
    if (!info) return nullptr;
    // A deque does not move its elements when it grows at the end, so pointers handed out earlier
    // stay valid.
    return mInfosDict[key] = &loaded_.emplace_back(std::move(*info));
}

template <class Info, class Key>
const Info& DesignTable<Info, Key>::Define(Info info) {
    const Info& kept = loaded_.emplace_back(std::move(info));
    // An earlier record with this key leaves the map but stays in the deque for those who still
    // hold it.
    mInfosDict[KeyOf(kept)] = &kept;
    return kept;
}

template <class Info, class Key>
std::optional<Info> DesignTable<Info, Key>::ReadInfoById(const Key& key) const {
    try {
        return DataLoader::Instance().Load<Info>(folder_, FileName(key), SerializaedType::Json, true);
    } catch (const json::Error& error) {
        Log::Warning("[数据读取 失败][TYPE]:{}  [Path]:{}/{}{}  {}", Info::kRecordName, folder_,
                     FileName(key), JsonSerializaed::extension, error.what());
        return std::nullopt;
    }
}

template <class Info, class Key>
void DesignTable<Info, Key>::SaveInfo(const Info& info) const {
    DataLoader::Instance().Save(info, folder_, FileName(KeyOf(info)), SerializaedType::Json, true);
}

template <class Info, class Key>
void DesignTable<Info, Key>::Release() {
    mInfosDict.clear();
    // The records are kept and merely counted as released. After five loads and a release,
    // LoadUpTo starts at index 5.
    releasedCount_ = loaded_.size();
}

template <class Info, class Key>
std::vector<const Info*> DesignTable<Info, Key>::LoadUpTo(int lastKey) requires std::is_same_v<Key, int> {
    for (int key = 1; key <= lastKey; ++key) GetInfoById(key);
    std::vector<const Info*> infos;
    for (std::size_t i = releasedCount_; i < loaded_.size(); ++i) infos.push_back(&loaded_[i]);
    return infos;
}

// The prefix and key are simply joined: key 3 of the level table gives "LevelInfo_3".
template <class Info, class Key>
std::string DesignTable<Info, Key>::FileName(const Key& key) const {
    return fmt::format("{}{}", fileHead, key);
}

// The member templates are defined in this source file, so a table with another record type needs
// its own line here to link.
template class DesignTable<MonsterBaseInfo>;
template class DesignTable<LevelUpBaseInfo>;
template class DesignTable<EggBaseInfo>;
template class DesignTable<SkillBaseInfo>;
template class DesignTable<SkillLvUpBaseInfo>;
template class DesignTable<BuffInfo, std::string>;
template class DesignTable<LevelInfo>;

MonsterBaseData::MonsterBaseData()
    : DesignTable(ResPath::MONSTER_BASE_DATA, "MonsterBaseInfo_", CacheHits::Logged) {}

LevelUpBaseData::LevelUpBaseData()
    : DesignTable(ResPath::USER_LEVEL_UP_BASE_DATA, "LevelUpBaseInfo_", CacheHits::Logged) {}

EggBaseData::EggBaseData() : DesignTable(ResPath::EGG_BASE_DATA, "EggBaseInfo_", CacheHits::Logged) {}

SkillBaseData::SkillBaseData() : DesignTable(ResPath::SKILL_BASE_DATA, "SkillBaseInfo_", CacheHits::Silent) {}

SkillLvUpBaseData::SkillLvUpBaseData()
    : DesignTable(ResPath::SKILL_LV_UP_BASE_DATA, "SkillLvUpBaseInfo_", CacheHits::Logged) {}

BuffData::BuffData() : DesignTable(ResPath::BUFF_BASE_DATA, "BuffInfo_", CacheHits::Logged) {}

LevelData::LevelData() : DesignTable(ResPath::LEVEL_DATA, "LevelInfo_", CacheHits::Silent) {}

std::vector<const MonsterBaseInfo*> MonsterBaseData::GetAllInfos() {
    return LoadUpTo(ConstData::cardMaxCount);
}

std::vector<const SkillBaseInfo*> SkillBaseData::GetAllInfos() {
    return LoadUpTo(ConstData::skillMaxCount);
}

std::vector<const LevelInfo*> LevelData::GetAllInfos() {
    // Emptying the cache first makes each level be read anew and GetCount match the returned list.
    Release();
    std::vector<const LevelInfo*> levels;
    for (int key = 1; key <= kMostLevels; ++key) {
        const LevelInfo* level = GetInfoById(key);
        // The first gap ends the list: with levels 1, 2 and 4 present, only 1 and 2 are returned.
        if (!level) break;
        levels.push_back(level);
    }
    return levels;
}

}  // namespace quorix
