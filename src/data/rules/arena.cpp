/*
 * Caps the day's arena matches, reports a match's result and pays out the daily card.
 * UpdateUserArenaTimes raises gameIsGetAward when the count is about to reach the cap, and the
 * next AreanGameOver takes the flag down and calls GetAreanAward. That either hatches the card at
 * once or, with a full card box, leaves the step in TaskAwardEvent and offers more slots. The
 * count must be updated before AreanGameOver for the award to come with that match.
 */
#include <algorithm>
#include <utility>

#include "data/player/saturate.h"
#include "data/rules/card_slot_offer.h"
#include "data/rules/game_data.h"
#include "engine/core/log.h"
#include "engine/json/json.h"
#include "framework/events/delegate_mgr.h"
#include "framework/messages/message_factory.h"
#include "framework/my_tool.h"
#include "net/client/greeter_client.h"

namespace quorix {
namespace {

constexpr char kMatchWon[] = "0";

// GrantCard puts the card into openMonsterInfos for the panel, so the panel opens only once the
// grant has succeeded.
void GrantDailyCard(const EggBaseInfo& eggKind) {
    const CardPtr card = UserEggInfo(eggKind).Hatch();
    if (card && GameData::GrantCard(card, AllEnum::MonsterOrginType::AreanAward, true)) {
        MyTool::OpenUIPanel(UIPanelName::openEggPanel);
    }
}

template <class TeamRecord>
std::string TeamText(const TeamCards& team) {
    return json::ToJson(TeamRecord{{team.begin(), team.end()}});
}

}  // namespace

bool GameData::IsCanArean() {
    if (SaveData::Profile().arenaTimes < ConstData::arenaMaxTimes) return true;
    Log::Info("今日匹配次数已达上限...");
    ShowRefusal("每日只能挑战十次", "提示");
    return false;
}

void GameData::UpdateUserArenaTimes(int arenaOffset) {
    if (arenaOffset <= 0) return;
    int& matches = SaveData::Profile().arenaTimes;
    // Tested before the addition: with the count one below the cap this match earns the award,
    // while a count already at the cap does not raise the flag again.
    if (matches == ConstData::arenaMaxTimes - 1) gameIsGetAward = true;
    matches = std::min(SaturatingSum(matches, arenaOffset), ConstData::arenaMaxTimes);
    SaveUserData(false);
    DelegateMgr::Instance().updateUserArenaTimes();
}

void GameData::AreanGameOver(const std::string& deviceId, const std::string& areanDeviceId,
                             const std::string& pkResult) {
    if (std::exchange(gameIsGetAward, false)) GetAreanAward();
    Log::Info("PK结果==={}==={}==={}=={}", pkResult, deviceId, areanDeviceId,
              pkResult == kMatchWon ? "赢" : "输");
    GreeterClient::SetPKResult(deviceId, areanDeviceId, pkResult,
                               TeamText<AreanTeamInfos>(ArenaUserMonsterInfos),
                               TeamText<UserTeamInfos>(UserFightCardInfos));
    SaveUserAreanTeamInfos();
}

void GameData::GetAreanAward() {
    const EggBaseInfo* eggKind = EggKindOf(ConstData::eggSSR);
    if (!eggKind) return;
    if (!GetUserCardCountResult(0)) {
        // Drops an award still waiting from before, since this one is granted directly.
        TaskAwardEvent = nullptr;
        GrantDailyCard(*eggKind);
        return;
    }
    // Stored before the offer is shown, so the step is in place whenever the player answers, and
    // the offer's accepted can stay empty.
    TaskAwardEvent = [eggKind] { GrantDailyCard(*eggKind); };
    const CardSlotOffer offer{.title = "每日任务奖励",
                              .content = "卡牌卡槽数量已达上限，是否解锁额外道具栏？",
                              .confirmTxt = "领取",
                              .cancelTxt = "放弃",
                              .errorSound = true};
    offer.Show();
}

std::string GameData::GetUserTeamInfos(const std::string& deviceId, const std::string& keyStr,
                                       std::string& backInfo) {
    return GreeterClient::GetUserDataInfo(deviceId, keyStr, backInfo);
}

std::string GameData::GetAreanTeamInfos(const std::string& deviceId, const std::string& keyStr,
                                        std::string& backInfo) {
    return GetUserTeamInfos(deviceId, keyStr, backInfo);
}

}  // namespace quorix
