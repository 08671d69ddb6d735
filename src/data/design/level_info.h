#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/json/record.h"

namespace quorix {

/// One enemy slot of a campaign level.
struct EnemyMonsterInfo {
    int ID = 0;  ///< monster kind; 0 leaves the slot empty
    int Lv = 1;
    int spell_Lv_1 = 1;
    int spell_Lv_2 = 1;
    int spell_Lv_3 = 1;
    /// 1, 2 or 3 names one of the kind's skills; any other value is an empty place.
    std::vector<int> spellOrder = {0, 0, 0, 0, 0};

    QUORIX_RECORD(EnemyMonsterInfo, ID, Lv, spell_Lv_1, spell_Lv_2, spell_Lv_3, spellOrder)
};

/// A campaign level and its enemy team.
struct LevelInfo {
    int level = 0;
    std::string title;
    std::string des;
    std::string imageName = "mon01";
    EnemyMonsterInfo info_1, info_2, info_3, info_4, info_5, info_6;

    /// The six slots in order, null where a slot is empty.
    std::array<const EnemyMonsterInfo*, 6> GetMonster() const {
        std::array slots{&info_1, &info_2, &info_3, &info_4, &info_5, &info_6};
        for (const EnemyMonsterInfo*& slot : slots) {
            if (slot->ID == 0) slot = nullptr;
        }
        return slots;
    }

    QUORIX_RECORD(LevelInfo, level, title, des, imageName, info_1, info_2, info_3, info_4, info_5, info_6)
};

}  // namespace quorix
