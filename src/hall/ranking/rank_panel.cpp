/*
 * Drives the ranking list from OnUpdate, which begins a showing's load, collects arrived pages and
 * requests more at the end of the scrollbar. Collected entries wait in `curShowRankInfos`, and a
 * coroutine turns them into pooled rows at a steady pace, with `showIndex` at the next one. The
 * list, that index and the page counter belong together and are reset together.
 */
#include "hall/ranking/rank_panel.h"

#include "data/rules/game_data.h"
#include "engine/scene/fields.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "framework/messages/message_factory.h"
#include "framework/my_tool.h"
#include "framework/resources/pool_mgr.h"
#include "hall/ranking/rank_item.h"

namespace quorix {

QUORIX_COMPONENT(RankPanel);

namespace {

constexpr float refreshTimeCd = 5;
constexpr float kRowSeconds = 0.1f;

}  // namespace

void RankPanel::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, backBtn, refreshBtn, contentItem, selfItemTran, scrollbarItem);
}

void RankPanel::OnCreate() {
    backBtn->onClick.Add(this, [] {
        MyTool::CloseUIPanel(UIPanelName::rankPanel);
        MyTool::PlayClick();
    });
    refreshBtn->onClick.Add(this, &RankPanel::RefreshOnRequest);
}

void RankPanel::OnShow() {
    HideRankAllItem();
    // The load is left to OnUpdate, which holds it back while GameData is still busy with an
    // earlier request.
    firstData = true;
}

void RankPanel::OnHide() {
    HideRankAllItem();
}

void RankPanel::OnUpdate() {
    if (firstData && !GameData::curIsGettingData) RefreshRankData();
    // Runs on real time and stops growing at the limit. It starts at 0, so the refresh button is
    // also refused until five seconds have been counted.
    if (refreshTimer < refreshTimeCd) refreshTimer += Time::RealDelta();
    if (firstData) return;

    TakeArrivedPage();
    const bool atEnd = scrollbarItem->Value() <= 0;
    if (atEnd && !GameData::curIsGettingData) GameData::StartOtherRankInfos(GameData::deviceOnlyLogo);
}

void RankPanel::RefreshOnRequest() {
    if (refreshTimer < refreshTimeCd) {
        ShowRefusal("刷新失败,刷新次数过于频繁，请稍后再试.", "警告");
        return;
    }
    refreshTimer = 0;
    RefreshRankData();
}

void RankPanel::RefreshRankData() {
    HideRankAllItem();
    firstData = false;
    GameData::StartGetRankInfos(GameData::deviceOnlyLogo);
}

void RankPanel::HideRankAllItem() {
    rowTick_.Stop();
    // An old `showIndex` would skip the first rows of the next list, and an old `showTimes` would
    // ask for a later page than the first.
    curShowRankInfos.clear();
    showIndex = 0;
    showTimes = 0;
    PoolMgr::Instance().ReuseChildren(contentItem);
    if (rankSelfItem) rankSelfItem->SetActive(false);
}

void RankPanel::TakeArrivedPage() {
    const auto page = GameData::TakeRankPage(showTimes);
    if (!page) return;
    // A coroutine already at work picks these up too, as it compares the index with the list's
    // size on each round.
    curShowRankInfos.insert(curShowRankInfos.end(), page->begin(), page->end());
    RefreshRankShow();
    // `showTimes` still names the page just taken, so the player's own row is drawn once in a
    // load, with page 0.
    if (showTimes == 0) RefreshRankSelfDataShow();
    ++showTimes;
}

void RankPanel::RefreshRankShow() {
    // A second coroutine would share `showIndex` with the first and add rows at twice the pace.
    if (!rowTick_.IsRunning()) rowTick_ = StartCoroutine(ShowRankItem(0));
}

Routine RankPanel::ShowRankItem(float waitTime) {
    co_await WaitSeconds(waitTime);
    while (HasWaitingRow()) {
        InstantiateRankItem();
        co_await WaitSeconds(kRowSeconds);
    }
}

void RankPanel::InstantiateRankItem() {
    if (!HasWaitingRow()) return;
    GameObject* row = MyTool::TakeFromPool(GameObjName::rankItem, contentItem);
    row->GetComponent<RankItem>()->InitInfo(curShowRankInfos[showIndex++]);
}

void RankPanel::RefreshRankSelfDataShow() {
    GameObject* tip = selfItemTran->Find(GameObjName::rankSelfItemTip);
    const RankPtr entry = GameData::RankSelfInfos();
    if (!entry) {
        // A tip left from an earlier load is filled again instead of getting a twin. The own row
        // needs no hiding here, because HideRankAllItem has done that before the load.
        if (!tip) tip = MyTool::TakeFromPool(GameObjName::rankSelfItemTip, selfItemTran);
        tip->GetComponent<RankSelfItemTip>()->InitInfo(SaveData::Profile().NickName);
        return;
    }
    PoolMgr::Instance().ReuseGameObject(tip);
    if (!rankSelfItem) rankSelfItem = MyTool::TakeFromPool(GameObjName::rankSelfItem, selfItemTran);
    rankSelfItem->SetActive(true);
    rankSelfItem->GetComponent<RankSelfItem>()->InitInfo(entry);
}

}  // namespace quorix
