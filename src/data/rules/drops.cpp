/*
 * Decides what a defeated enemy drops and grants it without saving. CardFallPrize rolls locally,
 * while GetServiceFallPrizeInfo asks the server and grants from the reply; both end in DropCard or
 * DropEgg, which fill the store, queue the effects and record the drop with its gold through
 * GrantGoldAndRecord. Dropped cards also gather in fallMonsterCardList until
 * SaveFall_MonsterCardData saves the cards and empties it.
 */
#include <algorithm>
#include <array>

#include "data/design/static_data_root.h"
#include "data/rules/game_data.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/json/json.h"
#include "engine/scene/world.h"
#include "net/client/greeter_client.h"
#include "net/client/worker_result.h"

namespace quorix {
namespace {

// A drop is decided by a roll from 1 to 100.
constexpr int kRollCount = 100;
// Rolls 1 and 2 drop the enemy's own card, a chance of 2 in 100.
constexpr int kLastCardRoll = 2;

struct EggRolls {
    int last;
    const char* rare;
};
// Each last is inclusive and the next row starts one above it: roll 3 is an SSR egg, 4 to 8 SR, 9
// to 18 R and 19 to 46 N, while 47 to 100 drop nothing. The rows must stay in ascending order for
// the binary search.
constexpr std::array<EggRolls, 4> kEggRolls{
    {{3, ConstData::eggSSR}, {8, ConstData::eggSR}, {18, ConstData::eggR}, {46, ConstData::eggN}}};

const char* GoldRange(const std::string& rare) {
    if (rare == ConstData::cardR) return ConstData::awardGold_CardR;
    if (rare == ConstData::cardSR) return ConstData::awardGold_CardSR;
    if (rare == ConstData::cardSSR) return ConstData::awardGold_CardSSR;
    return ConstData::awardGold_CardN;
}

void GrantGoldAndRecord(FallPrizeInfo drop) {
    GameData::UpdateGold(drop.fallGoldNum, false);
    GameData::PlayNumberAnim(drop.fallGoldNum, true);
    GameData::allFallPrizeInfos.push_back(std::move(drop));
}

void DropCard(const MonsterBaseInfo& kind, int gold) {
    const auto card = std::make_shared<UserMonsterInfo>(kind, true);
    // Asked before AddOne, since the card would otherwise count itself.
    card->newIs = GameData::CardIsNew(kind.ID) ? 1 : 0;
    card->Orgin = AllEnum::MonsterOrginType::Battle;
    if (SaveData::Cards().AddOne(card, false)) GameData::SaveFallPrize_MonsterCardInfo(card);
    GrantGoldAndRecord({ConstData::fallPrize_MosterCard, card, nullptr, gold});
    GameData::PlayMonsterCardAnim(card);
}

void DropEgg(const EggBaseInfo* kind, int gold) {
    // Without room, or without a known kind, no egg is granted, but the gold still is and the
    // record holds a null egg.
    const EggBaseInfo* granted = GameData::GetUserEggCountResult() ? nullptr : kind;
    if (granted) {
        const auto egg = std::make_shared<UserEggInfo>(*granted);
        // Marks the egg as fresh, so the next UpdateUserAllEggCount clears the mark instead of
        // ripening it.
        egg->newIs = "1";
        SaveData::Eggs().AddOne(egg, false);
        GameData::PlayEggAnim(granted);
    }
    GrantGoldAndRecord({ConstData::fallPrize_Egg, nullptr, granted, gold});
}

void DropAsServerSays(const std::string& reply) {
    const auto drop = json::TryFromJson<ServiceFallPrizeInfo>(reply);
    if (!drop) return;
    // An unreadable id becomes 0, and so does unreadable or negative gold, so a reply cannot take
    // gold away.
    const int id = TryParseInt(drop->FallID).value_or(0);
    const int gold = std::max(TryParseInt(drop->FallGold).value_or(0), 0);
    if (drop->FallType == ConstData::EggType) {
        DropEgg(StaticDataRoot::Instance().GetEggBaseData().GetInfoById(id), gold);
    } else if (drop->FallType == ConstData::CardType && MonsterKind(id)) {
        DropCard(*MonsterKind(id), gold);
    }
}

}  // namespace

void GameData::CardFallPrize(const MonsterBaseInfo& selfBaseInfo) {
    const int roll = Random::Range(1, kRollCount + 1);
    if (roll > kEggRolls.back().last) return;

    const int gold = CardFallGoldNums(selfBaseInfo);
    if (roll <= kLastCardRoll) {
        DropCard(selfBaseInfo, gold);
        Log::Info("Self Rare: {0}  Fall Self: {0}  Fall Gold Count: {1}", selfBaseInfo.rare, gold);
        return;
    }
    // Finds the first row whose last is not below the roll: 9 skips 3 and 8 and lands on 18. The
    // early return above guarantees a hit.
    const char* eggRare = std::ranges::lower_bound(kEggRolls, roll, {}, &EggRolls::last)->rare;
    DropEgg(EggKindOf(eggRare), gold);
    Log::Info("Self Rare: {}  Fall Egg: {}  Fall Gold Count: {}", selfBaseInfo.rare, eggRare, gold);
}

void GameData::CardFallPrize(int monsterCardSelfID) {
    if (const MonsterBaseInfo* kind = MonsterKind(monsterCardSelfID)) CardFallPrize(*kind);
}

int GameData::CardFallGoldNums(const MonsterBaseInfo& selfBaseInfo) {
    // The range is text with its two ends around stringSplit; if either is unreadable the gold is
    // 0.
    const auto bounds = Split(GoldRange(selfBaseInfo.rare), ConstData::stringSplit);
    const std::optional<int> low = TryParseInt(bounds.front());
    const std::optional<int> high = TryParseInt(bounds.back());
    return low && high ? Random::Range(*low, *high) : 0;
}

void GameData::SaveFallPrize_MonsterCardInfo(CardPtr monsterInfo) {
    fallMonsterCardList.push_back(std::move(monsterInfo));
}

void GameData::SaveFall_MonsterCardData() {
    if (!fallMonsterCardList.empty() || SaveData::Cards().IsChanged()) SaveUserMonsterCardData(false);
    fallMonsterCardList.clear();
}

void GameData::GetServiceFallPrizeInfo(int monsterCardSelfID) {
    const MonsterBaseInfo* kind = MonsterKind(monsterCardSelfID);
    if (!kind) return;
    const auto reply = std::make_shared<WorkerResult<std::string>>();
    reply->Start([deviceId = deviceOnlyLogo, id = std::to_string(kind->ID), rare = kind->rare] {
        std::string text;
        GreeterClient::GetServiceFallPrizeInfo(deviceId, id, rare, text);
        return text;
    });
    // Polls in the Input phase until the reply is there, then removes itself. The listener's copy
    // of reply keeps the result alive while it waits.
    World::On(FramePhase::Input).Add(reply.get(), [reply] {
        const std::optional<std::string> text = reply->Take();
        if (!text) return;
        World::On(FramePhase::Input).RemoveAll(reply.get());
        DropAsServerSays(*text);
    });
}

}  // namespace quorix
