/*
 * Decides what an egg contains, counts its battles and turns it into a card. The constructor draws
 * a rarity, then a monster of that rarity and three rolls; Hatch only builds a card from these, so
 * waiting does not change the outcome. The same rarity table gives the names to draw and the
 * battles needed to ripen.
 */
#include "data/player/user_egg_info.h"

#include <algorithm>
#include <array>

#include "data/design/static_data_root.h"
#include "data/player/catalogue.h"
#include "engine/core/random.h"
#include "framework/const_data.h"

namespace quorix {
namespace {

struct Rarity {
    const char* name;
    int battlesToRipen;
};

/// In the order of an egg kind's chances.
constexpr std::array<Rarity, 4> kRarities{
    {{ConstData::eggN, 5}, {ConstData::eggR, 10}, {ConstData::eggSR, 20}, {ConstData::eggSSR, 50}}};

constexpr int kDrawsPerPercent = 100;
constexpr int kDrawCount = 100 * kDrawsPerPercent;

const char* DrawRarity(const std::vector<float>& chances) {
    const auto draw = static_cast<float>(Random::Range(1, kDrawCount + 1));
    float covered = 0;
    for (size_t index = 0; index < std::min(chances.size(), kRarities.size()); ++index) {
        // Chances of 70, 25, 4 and 1 give limits of 7000, 9500, 9900 and 10000, so a draw of 9600
        // passes the first two and yields the third rarity.
        covered += chances[index];
        if (draw <= covered * kDrawsPerPercent) return kRarities[index].name;
    }
    // Reached when the chances add up to less than the draw, and always for an empty list.
    return ConstData::cardN;
}

float TintChannel(int roll) {
    constexpr float kPlain = 195;
    constexpr float kPerRoll = 20;
    // A roll of 0 gives 195/255, about 0.76, and a roll of 3 gives exactly 1.
    return (kPlain + kPerRoll * static_cast<float>(roll)) / 255;
}

}  // namespace

UserEggInfo::UserEggInfo(const EggBaseInfo& baseInfo) : ID(baseInfo.ID) {
    // Called in the body because the rolls are initialised after cardId: from the initialiser
    // list, their default of 0 would overwrite what this call sets.
    cardId = GetOpenMonsterCardID(baseInfo);
}

const EggBaseInfo* UserEggInfo::BaseInfo() const {
    return StaticDataRoot::Instance().GetEggBaseData().GetInfoById(ID);
}

int UserEggInfo::MaxCountOf(const std::string& rare) {
    const auto rarity =
        std::ranges::find_if(kRarities, [&](const Rarity& each) { return rare == each.name; });
    return rarity == kRarities.end() ? 0 : rarity->battlesToRipen;
}

int UserEggInfo::GetEggMaxCount() const {
    const EggBaseInfo* kind = BaseInfo();
    return kind ? MaxCountOf(kind->Rare) : 0;
}

int UserEggInfo::GetCount() const {
    // The capped value is written back, hence the mutable field. An unknown kind has a maximum of
    // 0, so merely reading a positive count resets it.
    Count = std::min(Count, GetEggMaxCount());
    return Count;
}

void UserEggInfo::SetCount(int count) {
    Count = std::min(count, GetEggMaxCount());
}

int UserEggInfo::GetOpenMonsterCardID(const EggBaseInfo& baseInfo) {
    const MonsterBaseInfo* monster = Catalogue::RandomMonsterOf(DrawRarity(baseInfo.Probability));
    // Leaves before the rolls are drawn, so in a new egg they stay 0.
    if (!monster) return ConstData::monsterCardDefaultID;
    for (int* roll : {&atkRan, &bloRan, &defRan}) *roll = Random::Range(randomMin, randomMax);
    return monster->ID;
}

CardPtr UserEggInfo::Hatch() const {
    const MonsterBaseInfo* monster = MonsterKind(cardId);
    return monster ? std::make_shared<UserMonsterInfo>(*monster, atkRan, bloRan, defRan) : nullptr;
}

Color UserEggInfo::Tint() const {
    return {TintChannel(atkRan), TintChannel(bloRan), TintChannel(defRan), 1};
}

bool UserEggInfo::IsValid() const {
    // Checking the smallest and the largest covers all three rolls; randomMax itself is already
    // out of range.
    const auto [lowest, highest] = std::minmax({atkRan, bloRan, defRan});
    return lowest >= randomMin && highest < randomMax && BaseInfo() && MonsterKind(cardId);
}

}  // namespace quorix
