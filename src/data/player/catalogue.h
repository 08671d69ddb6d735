/// The monster and egg kinds grouped by rarity, built once at start. GameData inherits it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/design/egg_base_info.h"
#include "data/design/monster_base_info.h"

namespace quorix {

struct Catalogue {
    /// A rarity has an entry only when it has a kind.
    static inline std::map<std::string, std::vector<const MonsterBaseInfo*>> allUserMonsterInfos;
    static inline std::vector<int> allMonsterCardID;
    static inline std::map<std::string, const EggBaseInfo*> allEggBaseInfos;

    /// Builds all three indexes afresh.
    static void MonsterClassify();
    static void MonsterCardClassify();
    static void SaveCurrentAllMonsterCardID(int monsterId);

    /// Null when the rarity has no kind.
    static const MonsterBaseInfo* RandomMonsterOf(const std::string& rare);
    static const EggBaseInfo* EggKindOf(const std::string& rare);
};

}  // namespace quorix
