/*
 * Builds a card from its kind and works out its combat figures on demand. Creation turns
 * percentages into six absolute offsets, which are stored with the card. The stat methods add them
 * to the kind's values and scale attack, health, defence and speed by level. They reach the kind
 * through a lookup made on first use, so cards read from JSON need no extra setup.
 */
#include "data/player/user_monster_info.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "data/design/static_data_root.h"
#include "data/player/saturate.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/json/json.h"
#include "framework/const_data.h"
#include "framework/time/date_time.h"

namespace quorix {
namespace {

constexpr int kStatPerLevelDivisor = 100;
constexpr int kSpeedDivisor = 20;
constexpr int kLevelsPerSpeedStep = 5;

// Position n must mean the same skill in all three tables, since the accessors index each with the
// caller's position.
constexpr std::array kSkillIds{&MonsterBaseInfo::skill1, &MonsterBaseInfo::skill2, &MonsterBaseInfo::skill3};
constexpr std::array kSkillLevels{&UserMonsterInfo::SK1_LV, &UserMonsterInfo::SK2_LV,
                                  &UserMonsterInfo::SK3_LV};
constexpr std::array kSkillProficiencies{&UserMonsterInfo::SK1_EXP, &UserMonsterInfo::SK2_EXP,
                                         &UserMonsterInfo::SK3_EXP};

/// That many percent of the stat, a half going to the even neighbour.
int Offset(int percent, int stat) {
    // For a stat of 225, 2 percent gives 4.5, stored as 4, and 3 percent gives 6.75, stored as 7.
    const float share = static_cast<float>(percent) / 100.0f * static_cast<float>(stat);
    return static_cast<int>(std::nearbyint(static_cast<double>(share)));
}

int RolledOffset(int stat) {
    return Offset(Random::Range(UserMonsterInfo::randomMin, UserMonsterInfo::randomMax), stat);
}

// The remainder is dropped before the level multiplies: 1250 with an offset of 38 gives 1288 / 100
// = 12, so attack at level 10 is 120.
int GainPerLevel(int stat, int offset) {
    return SaturatingSum(stat, offset) / kStatPerLevelDivisor;
}

}  // namespace

UserMonsterInfo::UserMonsterInfo(const MonsterBaseInfo& baseInfoT, bool isRandom)
    : CRT_T(DateTime::Now().ToString()), MID(baseInfoT.ID), baseInfo(&baseInfoT) {
    ALT.front() = std::to_string(baseInfoT.skill1);
    if (isRandom) RandomValue();
}

UserMonsterInfo::UserMonsterInfo(const MonsterBaseInfo& baseInfoT, int attackRandom, int bloodRandom,
                                 int defenceRandom)
    : UserMonsterInfo(baseInfoT, false) {
    ATK_RM = Offset(attackRandom, baseInfoT.attack);
    HP_RM = Offset(bloodRandom, baseInfoT.blood);
    DEF_RM = Offset(defenceRandom, baseInfoT.defence);
    RollMinorOffsets();
}

void UserMonsterInfo::RandomValue() {
    ATK_RM = RolledOffset(Kind().attack);
    HP_RM = RolledOffset(Kind().blood);
    DEF_RM = RolledOffset(Kind().defence);
    RollMinorOffsets();
    Log::Info("浮动值：{}  {}  {}  {}  {}  {}", ATK_RM, HP_RM, DEF_RM, SP_RM, CRI_RM, CRI_DG_RM);
}

void UserMonsterInfo::RollMinorOffsets() {
    SP_RM = RolledOffset(Kind().speed);
    CRI_RM = RolledOffset(Kind().critRate);
    CRI_DG_RM = RolledOffset(Kind().critDemage);
}

// Only a successful lookup is cached: an unknown kind is tried again on each call, and a change of
// MID after a success goes unnoticed.
const MonsterBaseInfo* UserMonsterInfo::BaseInfo() const {
    if (!baseInfo) baseInfo = MonsterKind(MID);
    return baseInfo;
}

const MonsterBaseInfo& UserMonsterInfo::Kind() const {
    if (!BaseInfo()) throw std::runtime_error(fmt::format("card {} is of the unknown kind {}", ID, MID));
    return *baseInfo;
}

// The clamped level is written back even through a const card, so a stored 0 becomes the minimum
// at the first read.
int UserMonsterInfo::GetLevel() const {
    LV = std::clamp(LV, ConstData::monsterCardMinLevel, ConstData::monsterCardMaxLevel);
    return LV;
}

void UserMonsterInfo::SetLevel(int level) {
    LV = std::clamp(level, ConstData::monsterCardMinLevel, ConstData::monsterCardMaxLevel);
}

int UserMonsterInfo::SkillId(int position) const {
    return Kind().*kSkillIds.at(position);
}

int& UserMonsterInfo::SkillLevel(int position) {
    return this->*kSkillLevels.at(position);
}

int UserMonsterInfo::SkillLevel(int position) const {
    return this->*kSkillLevels.at(position);
}

int& UserMonsterInfo::SkillProficiency(int position) {
    return this->*kSkillProficiencies.at(position);
}

int UserMonsterInfo::ATK() const {
    return GetLevel() * ATK_Offset();
}

int UserMonsterInfo::HP() const {
    return GetLevel() * HP_Offset();
}

int UserMonsterInfo::DEF() const {
    return GetLevel() * EEF_Offset();
}

// Level 12 makes 12 / 5 + 1 = 3 steps; speed 95 with offset 3 gives 98 / 20 = 4 per step, so 12
// before the clamp. A sum below 20 gives 0, which the clamp lifts to 1.
int UserMonsterInfo::SP() const {
    const int speedPerStep = SaturatingSum(Kind().speed, SP_RM) / kSpeedDivisor;
    const int steps = GetLevel() / kLevelsPerSpeedStep + 1;
    return std::clamp(speedPerStep * steps, 1, ConstData::MaxSpeed);
}

int UserMonsterInfo::CRI() const {
    return SaturatingSum(Kind().critRate, CRI_RM);
}

int UserMonsterInfo::CIR_DG() const {
    return SaturatingSum(Kind().critDemage, CRI_DG_RM);
}

int UserMonsterInfo::EFF_HIT() const {
    return Kind().effectHit;
}

int UserMonsterInfo::EFF_DEF() const {
    return Kind().effectDefence;
}

int UserMonsterInfo::ATK_Offset() const {
    return GainPerLevel(Kind().attack, ATK_RM);
}

int UserMonsterInfo::HP_Offset() const {
    return GainPerLevel(Kind().blood, HP_RM);
}

int UserMonsterInfo::EEF_Offset() const {
    return GainPerLevel(Kind().defence, DEF_RM);
}

// The JSON round trip yields a separate record with the same ID, so this card keeps its own level.
// From level 58, 5 more stops at 60.
UserMonsterInfo UserMonsterInfo::GetNextLevel(int levels) const {
    auto raised = json::FromJson<UserMonsterInfo>(ToJson());
    raised.SetLevel(SaturatingSum(raised.GetLevel(), levels));
    return raised;
}

std::string UserMonsterInfo::ToJson() const {
    return json::ToJson(*this);
}

// A whole save can move the card to another page, so the kept object must take the current GROUP.
std::optional<json::StoredObject> UserMonsterInfo::KeptObject() const {
    if (!stored_) return std::nullopt;
    return stored_->With("GROUP", GROUP);
}

}  // namespace quorix
