/*
 * Runs the choice of fodder for the card on the details screen, from opening to confirmation.
 * StartOver resets the selection shared with the tiles, takes the list of candidates and shows the
 * first page; the tiles then change the selection themselves, and Close passes the total on. Pages
 * are built on demand and afterwards just hidden, so a tile's number survives paging.
 * ReuseCardItems sends the tiles back to the pool and has to run before pages are built from a new
 * list.
 */
#include "cards/level_up/up_level_panel.h"

#include <fmt/core.h>

#include <algorithm>

#include "cards/level_up/card_item.h"
#include "cards/level_up/feeding.h"
#include "data/rules/game_data.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/const_data.h"
#include "framework/events/delegate_mgr.h"
#include "framework/messages/message_factory.h"
#include "framework/my_tool.h"
#include "framework/resources/pool_mgr.h"
#include "framework/widgets/digit_row.h"
#include "framework/widgets/pager.h"

namespace quorix {
namespace {

constexpr int kPageSize = ConstData::cardUpLevelShowMaxCount;

}  // namespace

QUORIX_COMPONENT(UpLevelPanel);

void UpLevelPanel::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, numGrid, confirmBtn, cancelBtn, pageUpBtn, pageDownBtn, pageShowTxt, cardItemParent,
                  emptyNotice_);
}

void UpLevelPanel::OnStart() {
    confirmBtn->onClick.Add(this, [this] { Close(true); });
    cancelBtn->onClick.Add(this, [this] { Close(false); });
    pageUpBtn->onClick.Add(this, &UpLevelPanel::PageUp);
    pageDownBtn->onClick.Add(this, &UpLevelPanel::PageDown);
    OnRegisterEvents();
}

void UpLevelPanel::OnRegisterEvents() {
    DelegateMgr& hub = DelegateMgr::Instance();
    hub.updateUpLevelGoldShow.Add(this, &UpLevelPanel::UpdateGoldShow);
    // An earlier level-up has just been paid for. Its cards must not count a second time.
    hub.uplevelSuccessRefreshTeamInfo.Add(this, [this](const std::vector<int>& /*consumedIds*/) {
        // While the pop-up is hidden nothing needs doing, because OnShow starts over anyway.
        if (IsShown()) StartOver();
    });
}

void UpLevelPanel::StartOver() {
    ReuseCardItems();
    upLevelExp = 0;
    changeCardIDlist.clear();
    curPageShowMaxNum = 0;
    curPageIndex = 0;
    selfInfo = GameData::openMonsterCardDetailInfo;
    fodder_ = selfInfo ? FodderFor(*selfInfo) : std::vector<CardPtr>();

    emptyNotice_->SetActive(fodder_.empty());
    RefreshPageShowTxt(0);
    RefreshCardItems(0);
    UpdateGoldShow(GameData::curGoldNum);
}

void UpLevelPanel::RefreshPageShowTxt(int pageIndexTemp) {
    grandTotal_Page = PageCount(static_cast<int>(fodder_.size()), kPageSize);
    ShowPageLabel(pageShowTxt, pageIndexTemp, grandTotal_Page);
}

void UpLevelPanel::RefreshCardItems(int pageIndexTemp) {
    // Building a page twice would append a second set of tiles to its entry.
    if (!pageCardList.contains(pageIndexTemp)) BuildPage(pageIndexTemp);
    for (const auto& [page, tiles] : pageCardList) {
        for (const auto& tile : tiles) tile->Owner()->SetActive(page == pageIndexTemp);
    }
}

void UpLevelPanel::BuildPage(int page) {
    for (const CardPtr& card : PageItems(fodder_, page, kPageSize)) {
        GameObject* object = MyTool::TakeFromPool(GameObjName::upLevelCardMonster, cardItemParent);
        auto& tiles = pageCardList[page];
        tiles.emplace_back(object->GetComponent<CardItem>())->InitInfo(card);
        // The size already includes the new tile, so the first page's tiles are called 0_1, 0_2
        // and so on. ReuseCardItems undoes these names.
        object->SetName(fmt::format("{}_{}", page, tiles.size()));
    }
}

void UpLevelPanel::GetCurrentPageShowMaxNum(int pageIndexTemp) {
    // A page that has not been built leaves the last value in place. A page with the numbers 2, 5
    // and 0 gives 5.
    if (!pageCardList.contains(pageIndexTemp)) return;
    curPageShowMaxNum = 0;
    for (const auto& tile : pageCardList[pageIndexTemp]) {
        curPageShowMaxNum = std::max(curPageShowMaxNum, tile->Number());
    }
}

void UpLevelPanel::TurnTo(int page) {
    MyTool::PlayClick();
    if (page < 0) return ShowToast("到顶啦!");
    if (page >= grandTotal_Page) return ShowToast("到底啦!");
    // Reads the page being left, so it comes before curPageIndex changes.
    GetCurrentPageShowMaxNum(curPageIndex);
    curPageIndex = page;
    RefreshPageShowTxt(page);
    RefreshCardItems(page);
}

void UpLevelPanel::ReuseCardItems() {
    // The pool files an object under its name.
    for (GameObject* tile : cardItemParent->Children()) tile->SetName(GameObjName::upLevelCardMonster);
    PoolMgr::Instance().ReuseChildren(cardItemParent);
    // The handles now point at tiles in the pool, which RefreshCardItems must not switch on or
    // off.
    pageCardList.clear();
    clickItemNum = 0;
}

void UpLevelPanel::UpdateGoldShow(int gold) {
    ShowGold(numGrid, gold);
}

void UpLevelPanel::Close(bool confirmed) {
    DelegateMgr& hub = DelegateMgr::Instance();
    MyTool::PlayClick();
    // Previewing 0 withdraws the preview, while upLevelExp itself keeps the total for the event
    // below.
    hub.monsterCardUpLevelPreview(0);
    if (confirmed && upLevelExp > 0) {
        hub.cardUpLevelEvent(upLevelExp);
    } else if (confirmed) {
        RefuseLevelUp("升级卡牌花费的经验不足!");
    }
    // This resets clickItemNum but leaves changeCardIDlist and upLevelExp, which last until
    // StartOver.
    ReuseCardItems();
    MyTool::CloseUIPanel(UIPanelName::UpLevelPanel);
    hub.initDetailPanelShow();
}

}  // namespace quorix
