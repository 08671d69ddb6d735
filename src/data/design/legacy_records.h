/*
 * Plain value records for cards, skills, eggs and prizes, with defaults and almost no behaviour. A
 * card holds its skills through a shared pointer, so copying a CardData, or an OpenEggAwardData
 * that contains one, copies the numbers but shares the skill list. SkillData, CardData, EggData
 * and ServicePrizeInfo repeat their fields in QUORIX_RECORD, whereas OpenEggAwardData has no such
 * list.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/json/record.h"

/// Record types of an earlier card model. The game itself uses none of them.
namespace quorix {

struct InfoBase {};

namespace Other {

struct SkillData {
    static constexpr int kUsualBuffCount = 6;

    // Sets aside room for six entries only; the list still starts empty, and a seventh buff makes
    // it grow.
    SkillData() { attackBuffs.reserve(kUsualBuffCount); }

    std::string skillName;
    std::string skillId;
    int skillIdx = 0;
    int costFire = 0;
    float skillDemage = 0;
    int lv = 1;
    std::string des;
    std::vector<int> attackBuffs;
    int skillRate = 0;
    int skillOrder = 1;

    QUORIX_RECORD(SkillData, skillName, skillId, skillIdx, costFire, skillDemage, lv, des, attackBuffs,
                  skillRate, skillOrder)
};

struct CardData {
    static constexpr int kUsualSkillCount = 5;

    // The pointer can be dereferenced here because default member initialisers run before the
    // constructor body.
    CardData() { monsterSkills->reserve(kUsualSkillCount); }

    /// Afterwards both cards share one skill list.
    void CopyData(const CardData& other) { *this = other; }

    std::string cardName;
    float attackValue = 0;
    float defenceValue = 0;
    float luckValue = 0;
    float bloodValue = 0;
    int cardType = 0;
    std::string picPath;
    std::string id;
    int level = 1;
    std::int64_t idx = 1;
    int speedValue = 1;
    std::string rare = "N";
    int attackeEvaluate = 0;
    int bloodEvaluate = 0;
    int defenceEvaluate = 0;
    int critDemage = 0;
    float effectHit = 0;
    float critRate = 0;
    // Each default-built card gets a list of its own; sharing begins with a copy or an assignment.
    std::shared_ptr<std::vector<SkillData>> monsterSkills = std::make_shared<std::vector<SkillData>>();

    QUORIX_RECORD(CardData, cardName, attackValue, defenceValue, luckValue, bloodValue, cardType, picPath, id,
                  level, idx, speedValue, rare, attackeEvaluate, bloodEvaluate, defenceEvaluate, critDemage,
                  effectHit, critRate, monsterSkills)
};

}  // namespace Other

struct EggData {
    std::string eggType = "n";
    int eggCount = 0;
    int idx = 0;

    QUORIX_RECORD(EggData, eggType, eggCount, idx)
};

struct OpenEggAwardData {
    Other::CardData card;
    int awardGold = 0;
};

struct ServicePrizeInfo {
    // Declared because the constructor below would otherwise suppress the implicit default one.
    ServicePrizeInfo() = default;
    ServicePrizeInfo(std::vector<int> allCardIds, int deathCardId)
        : AllCardIds(std::move(allCardIds)), DeathCardId(deathCardId) {}

    std::vector<int> AllCardIds;
    int DeathCardId = 0;

    QUORIX_RECORD(ServicePrizeInfo, AllCardIds, DeathCardId)
};

}  // namespace quorix
