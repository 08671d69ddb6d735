/*
 * Keeps the player's teams as card IDs in the profile, with 0 for an empty slot, and turns them
 * into cards and back. SaveUserTeamInfo writes a team and saves the profile, while
 * UpdateUserFightCardInfos loads one into UserFightCardInfos and sends it to the server.
 * AutomaticTeamMonsterCard picks the cards with the best values but stores nothing itself: it
 * hands them to a delegate.
 */
#include <algorithm>

#include "data/rules/game_data.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/json/json.h"
#include "framework/events/delegate_mgr.h"
#include "net/client/greeter_client.h"
#include "net/client/save_keys.h"

namespace quorix {
namespace {

int EvaluationSum(const CardPtr& card) {
    const MonsterBaseInfo& kind = *card->BaseInfo();
    return kind.attackeEvaluate + kind.bloodEvaluate + kind.defenceEvaluate;
}

void Shuffle(std::vector<CardPtr>& cards) {
    const int count = static_cast<int>(cards.size());
    // Each place draws from the cards between itself and the end, itself included, so a card may
    // stay where it is. The last place has no choice left, and for an empty list the limit is -1
    // and the loop does not run.
    for (int place = 0; place < count - 1; ++place)
        std::swap(cards[place], cards[Random::Range(place, count)]);
}

}  // namespace

std::array<int, UserInfo::kTeamSize> GameData::GetCurrentTeamIndexInfos() {
    std::array<int, UserInfo::kTeamSize> ids{};
    std::ranges::copy(SaveData::Profile().Team(curTeamIndex), ids.begin());
    return ids;
}

TeamCards GameData::GetTeamCards(int teamIndex) {
    TeamCards cards;
    std::ranges::transform(SaveData::Profile().Team(teamIndex), cards.begin(), [](int id) {
        // An empty slot becomes a null card instead of being dropped, so places in the result
        // match places in the team.
        return id > 0 ? SaveData::Cards().GetMonsterInfoFromID(id) : nullptr;
    });
    return cards;
}

void GameData::SaveUserTeamInfo(const std::vector<CardPtr>& teamMonsterCardsTemp, int teamIndex) {
    const auto team = SaveData::Profile().Team(teamIndex);
    for (size_t slot = 0; slot < team.size(); ++slot) {
        const bool filled = slot < teamMonsterCardsTemp.size() && teamMonsterCardsTemp[slot];
        // Slots beyond the end of the given list are set to 0 too, so no card of the previous team
        // stays behind.
        team[slot] = filled ? teamMonsterCardsTemp[slot]->ID : 0;
        if (filled) Log::Info("保存组队ID {}", team[slot]);
    }
    SaveUserData(false);
}

bool GameData::GetCardIsTeam(const UserMonsterInfo& monsterInfo) {
    // Empty slots hold 0, so without the first test a card with ID 0 would count as a team member.
    return monsterInfo.ID > 0 &&
           std::ranges::count(SaveData::Profile().userMonsterCardTeamInfos, monsterInfo.ID) > 0;
}

void GameData::AutomaticTeamMonsterCard(int /*teamIndex*/) {
    // Works on a copy, so the shuffling and cutting below leave the stored order alone.
    std::vector<CardPtr> cards = SaveData::Cards().GetInfos().InfosList;
    std::erase_if(cards, [](const CardPtr& card) { return card->MID < 1; });
    if (cards.empty()) return;

    // The stable sort leaves cards of equal sum in their shuffled order.
    Shuffle(cards);
    // Highest sum first: with 180, 210 and 180, the 210 card leads and the other two follow in
    // random order.
    std::ranges::stable_sort(cards, std::greater{}, EvaluationSum);
    cards.resize(std::min<size_t>(cards.size(), UserInfo::kTeamSize));
    DelegateMgr::Instance().automaticTeamMonsterCard(cards);
}

void GameData::UpdateUserFightCardInfos(int teamIndex) {
    UserFightCardInfos = GetTeamCards(teamIndex);
    for (const CardPtr& card : UserFightCardInfos) Log::Info("用户出战卡牌ID=={}", card ? card->MID : 0);
    SaveUserAreanTeamInfos();
}

void GameData::SaveUserAreanTeamInfos() {
    for (const CardPtr& card : UserFightCardInfos) {
        if (!card) Log::Info("保存组队阵容数据信息...空空空");
    }
    Log::Info("保存组队阵容数据信息...");
    // True when all slots are null. A team with at least one card is sent, gaps included.
    if (UserFightCardInfos == TeamCards{}) {
        Log::Info("保存组队阵容数据信息...空");
        return;
    }
    const std::string text =
        json::ToJson(UserTeamInfos{{UserFightCardInfos.begin(), UserFightCardInfos.end()}});
    // A failure is repeated with this text: by then an empty team may have been picked, which is never sent.
    GreeterClient::StartSave(deviceOnlyLogo, save_key::kTeam, text, false);
    Log::Info("保存组队阵容数据信息...正常==数据=={}", text);
}

}  // namespace quorix
