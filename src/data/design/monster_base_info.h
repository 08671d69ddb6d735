#pragma once

#include <string>

#include "engine/json/record.h"

namespace quorix {

/// A monster kind. A card gains a hundredth of `attack`, `blood` and `defence` with each level.
struct MonsterBaseInfo {
    int ID = 0;
    std::string name;
    std::string rare;  ///< "N", "R", "SR" or "SSR"
    std::string des;
    std::string resPath;  ///< the portrait's name among the monster sprites
    int attack = 0;
    int attackeEvaluate = 0;
    int blood = 0;
    int bloodEvaluate = 0;
    int defence = 0;
    int defenceEvaluate = 0;
    int speed = 0;
    int critRate = 0;
    int critDemage = 0;
    int effectHit = 0;
    int effectDefence = 0;
    int skill1 = 0;
    int skill2 = 0;
    int skill3 = 0;

    QUORIX_RECORD(MonsterBaseInfo, ID, name, rare, des, resPath, attack, attackeEvaluate, blood,
                  bloodEvaluate, defence, defenceEvaluate, speed, critRate, critDemage, effectHit,
                  effectDefence, skill1, skill2, skill3)
};

}  // namespace quorix
