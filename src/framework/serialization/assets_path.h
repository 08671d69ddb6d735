#pragma once

#include <string>
#include <vector>

#include "engine/core/resources.h"
#include "framework/serialization/json_serializaed.h"

/// Resource paths, relative to the resource root and without extension.
namespace quorix::AssetsPath::ResPath {

inline constexpr char MONSTER_ICON_SPRITE[] = "Monster";
inline constexpr char SKILL_ICON_SPRITE[] = "Spells";
inline constexpr char BATTLE_SCENE_PREFAB[] = "Battle";
inline constexpr char VERSION_DATA[] = "Data/VersionData";
inline constexpr char MONSTER_BASE_DATA[] = "Data/StaticData/MonsterBaseData";
inline constexpr char USER_LEVEL_UP_BASE_DATA[] = "Data/StaticData/LevelUpBaseData";
inline constexpr char SKILL_BASE_DATA[] = "Data/StaticData/SkillBaseData";
inline constexpr char BUFF_BASE_DATA[] = "Data/StaticData/BuffData";
inline constexpr char SKILL_DATA[] = "Data/StaticData/SkillData";
inline constexpr char TRIGGER_SKILL_BASE_DATA[] = "Data/StaticData/TriggerSkillBaseData";
inline constexpr char EGG_BASE_DATA[] = "Data/StaticData/EggBaseData";
inline constexpr char SKILL_LV_UP_BASE_DATA[] = "Data/StaticData/SkillLvUpBaseData";
inline constexpr char LEVEL_DATA[] = "Data/StaticData/LevelData";

/// Every record below a resource folder, in the order of their paths.
template <json::Record T>
std::vector<T> GetFilesName(const std::string& dirPath) {
    std::vector<T> records;
    for (const std::string& path : Resources::List(dirPath, JsonSerializaed::extension)) {
        if (std::optional<T> record = JsonSerializaed::Load<T>(path, true))
            records.push_back(std::move(*record));
    }
    return records;
}

}  // namespace quorix::AssetsPath::ResPath

/// Folders in the persistent data folder. Functions, because that folder is chosen at start-up.
namespace quorix::AssetsPath::PersPath {

std::string BACK_DATA();
std::string GAME_DATA();
std::string USER_DATA();
std::string USER_EGG_DATA();
std::string USER_MONSTER_DATA();
std::string USER_SHOP_DATA();

}  // namespace quorix::AssetsPath::PersPath
