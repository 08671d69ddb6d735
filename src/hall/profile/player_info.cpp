/*
 * Keeps the hall's nickname and arena icon in step with the profile and the server. A showing
 * starts a worker that asks for the score and leaves it in `rankScore`; OnUpdate waits for the
 * worker's end and sets the icon there, outside the worker. Both redraws can also be called
 * through DelegateMgr, until OnRemoveEvents drops the subscriptions.
 */
#include "hall/profile/player_info.h"

#include "data/rules/game_data.h"
#include "engine/core/log.h"
#include "engine/json/json.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/events/delegate_mgr.h"
#include "hall/arena/arena_views.h"
#include "net/client/greeter_client.h"

namespace quorix {

QUORIX_COMPONENT(PlayerInfo);

void PlayerInfo::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, selfRankIcon, allRankIcons, nickNameTxt);
}

void PlayerInfo::OnCreate() {
    OnRegisterEvents();
    UpdateSelfNickName();
}

void PlayerInfo::OnUpdate() {
    if (!startUpdateRankInfo.Take()) return;
    Log::Info("更新自己的排名信息===");
    UpdateRankInfoShow();
}

void PlayerInfo::OnRegisterEvents() {
    DelegateMgr& hub = DelegateMgr::Instance();
    hub.updateSelfNickName.Add(this, &PlayerInfo::UpdateSelfNickName);
    hub.updateRankInfoShow.Add(this, &PlayerInfo::UpdateRankInfoShow);
}

void PlayerInfo::OnRemoveEvents() {
    DelegateMgr& hub = DelegateMgr::Instance();
    hub.updateSelfNickName.RemoveAll(this);
    hub.updateRankInfoShow.RemoveAll(this);
}

void PlayerInfo::UpdateSelfRankInfo() {
    // The task holds its own copy of the device id. It returns true after a failed request too,
    // since OnUpdate waits only for the end and the score travels separately.
    startUpdateRankInfo.Start([deviceId = GameData::deviceOnlyLogo] {
        GetSelfRankScore(deviceId, "");
        return true;
    });
}

void PlayerInfo::GetSelfRankScore(const std::string& deviceId, const std::string& timeSpan) {
    // This value stands when the request fails, the reply cannot be parsed or its score is empty.
    std::string score = kStartingScore;
    std::string reply;
    if (GreeterClient::GetRankInfoByTime(deviceId, timeSpan, reply)) {
        Log::Info("获取玩家自身排行榜数据=={}", reply);
        const auto entry = json::TryFromJson<UserTeamAllInfos>(reply);
        if (entry && !entry->score.empty()) score = entry->score;
    }
    // A request that a newer one has cancelled must not put the starting score over that one's answer.
    if (!Worker::IsAborted()) rankScore.Set(score);
}

void PlayerInfo::UpdateRankInfoShow() {
    // A score without an icon leaves the badge as it was.
    if (const Sprite* icon = RankIconFor(rankScore.Get(), allRankIcons)) selfRankIcon->SetSprite(icon);
}

void PlayerInfo::UpdateSelfNickName() {
    nickNameTxt->SetText(SaveData::Profile().NickName);
}

}  // namespace quorix
