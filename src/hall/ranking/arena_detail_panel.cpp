/*
 * Reads the saved team of the chosen ranking entry in a worker and deals its cards into the slots
 * one after another. A showing empties the player's slots and replaces the earlier read; OnUpdate
 * takes the result, stores it in the entry and starts the coroutine that places pooled tiles. The
 * rival's side uses the same dealing with its cards in reverse.
 */
#include "hall/ranking/arena_detail_panel.h"

#include <algorithm>

#include "data/rules/game_data.h"
#include "engine/scene/fields.h"
#include "engine/scene/tween.h"
#include "engine/ui/button.h"
#include "framework/my_tool.h"
#include "framework/resources/pool_mgr.h"
#include "net/client/reply_code.h"
#include "net/client/save_keys.h"

namespace quorix {

QUORIX_COMPONENT(ArenaDetailCard);
QUORIX_COMPONENT(ArenaDetailPanel);

namespace {

constexpr float kScaleInSeconds = 0.3f;
constexpr float kTileSeconds = 0.1f;

/// Blocks. Nothing when the player has no team, or none that can be read.
std::optional<UserTeamInfos> FetchTeam(const std::string& deviceId) {
    std::string text;
    if (GameData::GetUserTeamInfos(deviceId, save_key::kTeam, text) != kReplySuccess) return std::nullopt;
    return ReadTeam(text);
}

}  // namespace

void ArenaDetailCard::Bind(Fields& fields) {
    ArenaCardMonster::Bind(fields);
    QUORIX_FIELDS(fields, bgBtn);
}

void ArenaDetailPanel::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, backBtn, PanelEmpty, contentSelf, contentRival);
}

void ArenaDetailPanel::OnCreate() {
    backBtn->onClick.Add(this, [] {
        MyTool::CloseUIPanel(UIPanelName::arenaDetailPanel);
        MyTool::PlayClick();
    });
}

void ArenaDetailPanel::OnShow() {
    PanelEmptyAnim();
    HideSelfCards();
    GetTeamDataInfos();
}

void ArenaDetailPanel::OnUpdate() {
    // The worker's result is itself optional. This folds "nothing has arrived" and "arrived
    // without a team" into one empty value, and both leave the slots alone.
    auto team = teamRead_.Take().value_or(std::nullopt);
    if (!team) return;
    // `entry_` is set here, because GetTeamDataInfos starts a read only after it has found an
    // entry.
    entry_->UserTeamInfosInstance = std::move(team);
    ShowSelfCards();
}

void ArenaDetailPanel::PanelEmptyAnim() {
    // An older tween still running would change the scale alongside the new one.
    Tweens::Kill(PanelEmpty);
    PanelEmpty->SetLocalScale(0);
    Tweens::Scale(PanelEmpty, 1, kScaleInSeconds);
}

void ArenaDetailPanel::GetTeamDataInfos() {
    // The abort stands before the null test, so that a showing without an entry gives up the
    // earlier read too.
    teamRead_.Abort();
    entry_ = GameData::RankDetailInstance;
    if (!entry_) return;
    // The worker gets its own copy of the id, as the next showing replaces `entry_`.
    teamRead_.Start([deviceId = entry_->SelfInfoInstance.deviceID] { return FetchTeam(deviceId); });
}

void ArenaDetailPanel::ShowSelfCards() {
    HideSelfCards();
    if (!entry_ || !entry_->UserTeamInfosInstance) return;
    StartCoroutine(UserCardAnim(0, 0, MyTool::LoadGameObj(GameObjName::arenaDetailCard)));
}

void ArenaDetailPanel::ShowRivalCards() {
    HideRivalCards();
    if (!entry_ || !entry_->RivalTeamInfosInstance) return;
    StartCoroutine(AreanCardAnim(0, 0, MyTool::LoadGameObj(GameObjName::arenaDetailCard)));
}

Routine ArenaDetailPanel::UserCardAnim(float waitTime, size_t cardIndex, const Layout* tileLayout) {
    return DealTiles(entry_->UserTeamInfosInstance->TeamData, contentSelf, waitTime, cardIndex, tileLayout);
}

Routine ArenaDetailPanel::AreanCardAnim(float waitTime, size_t cardIndex, const Layout* tileLayout) {
    std::vector<CardPtr> cards = entry_->RivalTeamInfosInstance->TeamData;
    // Padding to the slot count before the reversal mirrors the places, not just the cards. With
    // five slots, A, B, C becomes empty, empty, C, B, A; without the padding C would land in the
    // first slot. Cards beyond the slot count are dropped.
    cards.resize(contentRival.size());
    std::ranges::reverse(cards);
    return DealTiles(std::move(cards), contentRival, waitTime, cardIndex, tileLayout);
}

// The cards come by value, because the coroutine runs on after its caller has returned and
// `entry_` may have changed by then.
Routine ArenaDetailPanel::DealTiles(std::vector<CardPtr> cards, TeamSlots slots, float waitTime,
                                    size_t cardIndex, const Layout* tileLayout) {
    for (; cardIndex < std::min(cards.size(), slots.size()); ++cardIndex) {
        co_await WaitSeconds(waitTime);
        const CardPtr card = cards[cardIndex];
        const bool filled = tileLayout && card && card->MID != 0;
        if (filled)
            InstantiateTeamCard(PoolMgr::Instance().GetGameObject(tileLayout, {}), slots[cardIndex], card);
        // A gap adds no delay of its own. With X, gap, Y, the wait of 0.1 s after X is spent at
        // the gap, and Y follows with a wait of 0, so Y comes 0.1 s after X and not 0.2 s.
        waitTime = filled ? kTileSeconds : 0;
    }
}

void ArenaDetailPanel::InstantiateTeamCard(GameObject* cardObj, GameObject* cardParent, CardPtr monsterInfo) {
    cardObj->SetParent(cardParent);
    cardObj->SetLocalPosition({});
    cardObj->GetComponent<ArenaDetailCard>()->InitInfo(std::move(monsterInfo));
}

}  // namespace quorix
