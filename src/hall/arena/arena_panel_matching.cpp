/*
 * Finds an opponent by polling. `GetArenaUserCardData` looks for a reply, sends a request if there
 * is no usable one, and calls itself again a second later until the limit is passed. A good reply
 * enters `GameData` at once but is drawn only when a short delay and the name lookup are both
 * over, which `AwaitOpponentDisplay` checks in each frame. `BeginMatching` clears what an earlier
 * search left, and `EndMatching` stops the search without touching the opponent in `GameData`.
 */
#include <algorithm>
#include <utility>

#include "data/rules/game_data.h"
#include "engine/core/log.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/messages/message_types.h"
#include "framework/time/wait_time_manager.h"
#include "hall/arena/arena_panel.h"
#include "net/client/greeter_client.h"

namespace quorix {
namespace {

/// The requests that may follow the first.
constexpr int GetDataMaxTimes = 5;
constexpr float kRepeatSeconds = 1;
constexpr float ArenaShowTimeCd = 0.5f;
constexpr float areanAnimCdTime = 0.5f;
constexpr char ArenaInitStr[] = "匹配中";

}  // namespace

void ArenaPanel::OnUpdate() {
    AwaitOpponentDisplay();
    WatchForFailure();
    StepDots();
}

void ArenaPanel::ArenaEvent() {
    PlayArenaAnim();
    BeginMatching(/*changeIs=*/false);
}

void ArenaPanel::ResetArenaEvent(bool changeIs) {
    HideTeamCards(ArenaUserCardParents);
    BeginMatching(changeIs);
}

void ArenaPanel::SearchAgain(bool changeIs) {
    ResetArenaEvent(changeIs);
    // `BeginMatching` does not start the dots, and an earlier `EndMatching` may have stopped them.
    PlayArenaAnim();
}

void ArenaPanel::BeginMatching(bool changeIs) {
    // With the old team gone, `GetArenaResult` is false and the fight button refuses until a new
    // opponent is found.
    GameData::ArenaUserMonsterInfos = {};
    GameData::AreanUserInfo.reset();
    // A name lookup still under way would otherwise deliver its mark to the profile just emptied.
    DropPendingOpponent();
    ClearOpponentBanner();
    // Also sets the request count to 0, so it must come before the first request below is counted.
    SettingFindOPState(true);
    arenaFailTip = false;
    startArena = true;
    // A reply left from an earlier matching would pass for the answer to this one.
    GreeterClient::SetAreanResult(false);
    GetArenaUserCardData(changeIs);
}

void ArenaPanel::GetArenaUserCardData(bool changeIs) {
    // The look comes first: after a reply that cannot be read, the request has to go out again.
    const bool answered = GreeterClient::GetAreanResult();
    ++GetDataTimes;
    if (answered && ParsingUserCardData(GreeterClient::GetAreanBackInfo())) {
        // Repeats of earlier matchings would only replace this opponent.
        CancelInvoke();
        ArenaSuccessCallBack = [this] { ShowOpponent(); };
        displayDelay_ = WaitTimeManager::WaitTime(ArenaShowTimeCd, {});
        return;
    }
    // Takes back the flag of an unreadable reply, so that the next look does not find the same one
    // again.
    if (answered) GreeterClient::SetAreanResult(false);

    if (changeIs) {
        GreeterClient::FindOtherEnemy(GameData::deviceOnlyLogo, LastEnemyDeviceId);
    } else {
        GreeterClient::FindEnemy(GameData::deviceOnlyLogo);
    }
    // Calls 1 to 5 each arrange another. The sixth sends its request and ends the chain, and its
    // count of 6 is what lets `WatchForFailure` speak.
    if (GetDataTimes > GetDataMaxTimes) return;
    // Only the first request excludes the last opponent; the repeats accept any.
    Invoke(kRepeatSeconds, [this] { GetArenaUserCardData(/*changeIs=*/false); });
}

bool ArenaPanel::ParsingUserCardData(const std::string& dataInfo) {
    std::optional<Opponent> opponent = ReadOpponent(dataInfo);
    if (!opponent) {
        Log::Warning("The arena's reply names no opponent and counts as a miss");
        return false;
    }
    GameData::AreanUserInfo = opponent->profile;
    GameData::ArenaUserMonsterInfos = opponent->team;
    LastEnemyDeviceId = opponent->profile.deviceID;
    // Moved only after the lines above have copied from it.
    AreanUserInfosInstance = std::move(opponent);
    nickNameMark_.Start([deviceId = LastEnemyDeviceId] { return FetchNickNameMark(deviceId); });
    return true;
}

void ArenaPanel::AwaitOpponentDisplay() {
    // The mark is applied before the test below, so the name is final when `ShowOpponent` writes
    // it.
    if (const auto mark = nickNameMark_.Take()) ApplyGuestNameRule(GameData::AreanUserInfo->NickName, *mark);
    if (!ArenaSuccessCallBack || displayDelay_.IsRunning() || nickNameMark_.IsPending()) return;
    // The member is emptied before the call, because `ShowOpponent` reaches `DropPendingOpponent`,
    // which clears it and would destroy the function while it runs.
    std::exchange(ArenaSuccessCallBack, nullptr)();
}

void ArenaPanel::ShowOpponent() {
    EndMatching();
    RefreshTeamCardsShow_ArenaUser();
    ArenaUserNameTxt->SetText(GameData::AreanUserInfo->NickName);
    const std::string& score = AreanUserInfosInstance->figures.score;
    ArenaUserRankTxt->SetText(score);
    // A score without an icon keeps the default one that `ClearOpponentBanner` set when the
    // matching began.
    if (const Sprite* icon = RankIconFor(score, allRankIcons)) rankIcon->SetSprite(icon);
}

void ArenaPanel::CancelArena() {
    EndMatching();
    ClearOpponentBanner();
}

void ArenaPanel::EndMatching() {
    CancelInvoke();
    DropPendingOpponent();
    GetDataTimes = 0;
    arenaFailTip = false;
    startArena = false;
    CancelArenaAnim();
    SettingFindOPState(false);
}

void ArenaPanel::DropPendingOpponent() {
    ArenaSuccessCallBack = nullptr;
    displayDelay_.Stop();
    nickNameMark_.Abort();
}

void ArenaPanel::ClearOpponentBanner() {
    AreanUserInfosInstance.reset();
    ArenaUserNameTxt->SetText("");
    ArenaUserRankTxt->SetText("");
    rankIcon->SetSprite(rankDefaultIcon);
}

bool ArenaPanel::GetArenaResult() {
    // One card that can fight is enough. A team made up only of unknown kinds is held and shown,
    // yet counts as no opponent.
    return std::ranges::any_of(GameData::ArenaUserMonsterInfos,
                               [](const CardPtr& card) { return card && card->ID > 0 && card->BaseInfo(); });
}

void ArenaPanel::WatchForFailure() {
    // Runs in every frame, so `arenaFailTip` keeps the offer from being made again until a new
    // matching clears it.
    if (!startArena || AreanUserInfosInstance || GetDataTimes <= GetDataMaxTimes || arenaFailTip) return;
    arenaFailTip = true;
    OfferSearchAgain("匹配失败", "当前玩家过少，请稍后再尝试!");
}

void ArenaPanel::OfferSearchAgain(const std::string& title, const std::string& content) {
    // The player answers later, so the callbacks hold a handle to the panel.
    const Handle<ArenaPanel> panel = this;
    GameData::AdvisingTipCallBack(
        title, content, [panel] { panel->SearchAgain(/*changeIs=*/false); },
        [panel] { panel->CancelArena(); }, kDialogError, "是", "否");
}

void ArenaPanel::SettingFindOPState(bool state) {
    FindOP->SetActive(state);
    if (!state) return;
    GetDataTimes = 0;
    // Back to one dot, so the first step of the animation shows two.
    ArenaStr = {};
    FindOPTxt->SetText(ArenaInitStr + ArenaStr.s);
}

void ArenaPanel::PlayArenaAnim() {
    playIsArenaAnim = true;
    areanAnimTimer = 0;
}

void ArenaPanel::CancelArenaAnim() {
    playIsArenaAnim = false;
    areanAnimTimer = 0;
}

void ArenaPanel::StepDots() {
    if (!playIsArenaAnim) return;
    areanAnimTimer += Time::RealDelta();
    // The tolerance accepts a sum of frame times that rounding leaves just short of the half
    // second.
    if (areanAnimTimer + kTimeTolerance < areanAnimCdTime) return;
    areanAnimTimer = 0;
    ArenaAnim();
}

void ArenaPanel::ArenaAnim() {
    FindOPTxt->SetText(ArenaInitStr + ArenaStr.NextDots());
}

}  // namespace quorix
