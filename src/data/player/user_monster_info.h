/// One monster card. Its combat stats are not stored: they follow from its kind, level and offsets.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/design/monster_base_info.h"
#include "engine/json/record.h"
#include "engine/json/text.h"
#include "framework/all_enum.h"

namespace quorix {

class UserMonsterInfo {
public:
    static constexpr int kOrderSlotCount = 5;
    static constexpr int kSkillCount = 3;
    /// An offset is this many percent of the kind's stat, from `randomMin` up to but without `randomMax`.
    static constexpr int randomMin = -3;
    static constexpr int randomMax = 4;

    int ID = 0;          ///< unique among the player's cards; 0 for a card that is in no store
    mutable int LV = 0;  ///< read it through GetLevel
    int LOCK = 0;        ///< 1 protects the card from fusion and feeding
    int newIs = 0;
    std::string CRT_T;  ///< creation time
    AllEnum::MonsterOrginType Orgin = AllEnum::MonsterOrginType::Null;
    std::string GROUP = "0";  ///< the server page that holds the stored copy
    int MID = 0;              ///< monster kind; 0 marks an empty slot in a stored team
    int exp = 0;
    float t_exp = 0;  ///< the fraction of an experience point gathered in battles
    /// The skill order: a skill identifier in decimal, or "X" for an empty slot.
    std::array<std::string, kOrderSlotCount> ALT{"X", "X", "X", "X", "X"};
    /// "1" for an open slot of the order, "0" for a locked one.
    std::array<std::string, kOrderSlotCount> ALT_STATE{"1", "1", "1", "0", "0"};
    int SK1_EXP = 0;
    int SK1_LV = 1;
    int SK2_EXP = 0;
    int SK2_LV = 1;
    int SK3_EXP = 0;
    int SK3_LV = 1;
    int ATK_RM = 0;
    int HP_RM = 0;
    int DEF_RM = 0;
    int SP_RM = 0;
    int CRI_RM = 0;
    int CRI_DG_RM = 0;

    QUORIX_RECORD(UserMonsterInfo, ID, LV, LOCK, newIs, CRT_T, Orgin, GROUP, MID, exp, t_exp, ALT, ALT_STATE,
                  SK1_EXP, SK1_LV, SK2_EXP, SK2_LV, SK3_EXP, SK3_LV, ATK_RM, HP_RM, DEF_RM, SP_RM, CRI_RM,
                  CRI_DG_RM)

    UserMonsterInfo() = default;
    /// The card keeps a pointer to `baseInfoT`, as it does to a record of the monster table.
    UserMonsterInfo(const MonsterBaseInfo& baseInfoT, bool isRandom);
    /// With three offsets from an egg's rolls; the other three are rolled here.
    UserMonsterInfo(const MonsterBaseInfo& baseInfoT, int attackRandom, int bloodRandom, int defenceRandom);

    /// Null for an unknown kind, which an owned card never has. The stats throw for such a card.
    const MonsterBaseInfo* BaseInfo() const;

    /// Both keep the stored level within 1 to 60.
    int GetLevel() const;
    void SetLevel(int level);
    int& EXP() { return exp; }

    /// The kind's three skills by position, 0 to 2.
    int SkillId(int position) const;
    int& SkillLevel(int position);
    int SkillLevel(int position) const;
    int& SkillProficiency(int position);

    int ATK() const;
    int HP() const;
    int DEF() const;
    int SP() const;
    int CRI() const;
    int CIR_DG() const;
    int EFF_HIT() const;
    int EFF_DEF() const;
    /// What attack, health and defence gain with each level.
    int ATK_Offset() const;
    int HP_Offset() const;
    int EEF_Offset() const;

    /// Rolls all six offsets.
    void RandomValue();
    UserMonsterInfo GetNextLevel(int levels) const;
    std::string ToJson() const;

    /// Makes the card be written as the object that it was stored as, for a card that is set aside. Only
    /// its GROUP follows the card's.
    void KeepStoredObject(json::StoredObject stored) { stored_ = std::move(stored); }
    std::optional<json::StoredObject> KeptObject() const;

private:
    const MonsterBaseInfo& Kind() const;
    void RollMinorOffsets();

    mutable const MonsterBaseInfo* baseInfo = nullptr;
    std::optional<json::StoredObject> stored_;
};

/// Cards are shared: the store, the teams, the panels and a battle all refer to the same record.
using CardPtr = std::shared_ptr<UserMonsterInfo>;

struct UserMonsterInfos {
    std::vector<CardPtr> InfosList;

    QUORIX_RECORD(UserMonsterInfos, InfosList)
};

}  // namespace quorix
