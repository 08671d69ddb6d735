// The team editor's life and its card list. The slots are in card_redact_panel_team.cpp.
#include "cards/teams/card_redact_panel.h"

#include "cards/teams/drag_card_monster.h"
#include "cards/teams/enter_or_exit.h"
#include "data/rules/card_slot_offer.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/events/delegate_mgr.h"
#include "framework/messages/message_factory.h"
#include "framework/my_tool.h"
#include "framework/widgets/pager.h"

namespace quorix {

QUORIX_COMPONENT(CardRedactPanel);

namespace {

constexpr int kPageSize = ConstData::cardShowMaxCount;

void OfferMoreCardSlots() {
    CardSlotOffer{.title = "温馨提示",
                  .content = "是否要解锁额外道具栏？",
                  .refusalTitle = "温馨提示",
                  .refusal = "不好意思，您当前拥有的卡牌卡槽数量已达到极限，无法解锁额外道具!"}
        .Show();
}

}  // namespace

CardRedactPanel::CardRedactPanel() : CardListPanel(GameObjName::cardMonster, kPageSize) {}

void CardRedactPanel::Bind(Fields& fields) {
    CardListPanel::Bind(fields);
    QUORIX_FIELDS(fields, partBtns, partBtnClickSprite, partBtnNormalSprite, titleTxt, teamMonsterCardHolder,
                  teamBtn, addCardCountBtn, sortRefreshBtn, sortShowTxt, boxInfoTxt, dragMonsterCard);
}

void CardRedactPanel::OnCreate() {
    CardListPanel::OnCreate();
    for (int team = 0; team < std::ssize(partBtns); ++team) {
        // The team number is captured by value, since the loop variable is gone by the time of a
        // press.
        Wire(partBtns[team], [this, team] { ChooseTeam(team); });
    }
    Wire(teamBtn, [this] {
        GameData::AutomaticTeamMonsterCard(teamIndex);
        ResetClickCardEvents();
    });
    Wire(addCardCountBtn, OfferMoreCardSlots);
    sortRefreshBtn->onClick.Add(this, &CardRedactPanel::NextSortOrder);
    OnRegisterEvents();
}

// The tiles and other screens reach the editor through these. A completed move in BtnClickEvents
// raises settingEmptyGridBtnState, showCardTeamIncon and, if it began in the list, resetPageIndex.
// UpLevelPanel listens to uplevelSuccessRefreshTeamInfo as well.
void CardRedactPanel::OnRegisterEvents() {
    DelegateMgr& events = DelegateMgr::Instance();
    events.settingDragMonsterInfo.Add(this, &CardRedactPanel::SettingDragMonsterInfo);
    events.saveTeamMonsterCardInfoAndSort.Add(this, &CardRedactPanel::SaveTeamMonsterCardInfoAndSort);
    events.automaticTeamMonsterCard.Add(this, &CardRedactPanel::AutomaticTeamMonsterCard);
    events.cardPutback.Add(this, &CardRedactPanel::CardPutback);
    events.settingEmptyGridBtnState.Add(this, &CardRedactPanel::SettingEmptyGridBtnState);
    events.refreshCardShow.Add(this, &CardRedactPanel::RefreshCardShow);
    events.upLevelSuccessRefreshCardShow.Add(this, &CardRedactPanel::UpLevelSuccessRefreshCardShow);
    events.uplevelSuccessRefreshTeamInfo.Add(this, &CardRedactPanel::UplevelSuccessRefreshTeamInfo);
    events.refreshAllShowCardLockState.Add(this, &CardRedactPanel::RefreshAllShowCardLockState);
    events.showCardTeamIncon.Add(this, &CardRedactPanel::ShowCardTeamIncon);
    events.resetPageIndex.Add(this, &CardRedactPanel::ResetPageShow);
    events.refreshBoxInfoTxt_CardParty.Add(this, &CardRedactPanel::RefreshBoxInfoTxt);
}

void CardRedactPanel::OnShow() {
    RefreshPartBtnColor(teamIndex);
    RefreshTeamMOnsterCardShow(teamIndex);
    // Neither a sign-in nor the levels gained in battle leave the store in the order that the label names.
    SaveData::Cards().UpdateMonsterCardSort(SaveData::Profile().sortIndex);
    // ListedCards keeps the store's order, so the tiles have to be taken after the sort. The 0
    // keeps the current tab but goes to its first page.
    RefreshCardShow(0);
    ShowSortOrder();
    RefreshBoxInfoTxt();
}

void CardRedactPanel::Close() {
    GameData::ResetAllCardsNewIconState();
    GameData::SaveUserData(false);
    MyTool::CloseUIPanel(UIPanelName::cardPartyPanel);
}

// Drops the picks along with the frames of the picked tile and of all the slots, then hides the
// put-back cell directly, where BtnClickEvents goes through the hub.
void CardRedactPanel::ResetClickCardEvents() {
    ForgetPicks();
    HideFrame();
    for (GameObject* slot : teamMonsterCardHolder) slot->GetComponent<EnterOrExit>()->ShowFrame(false);
    ShowPutBackCell(false);
}

void CardRedactPanel::RefreshCardShow(int tab) {
    ChangeTeamRefreshCardShow(tab);
    for (const GameObject* tile : ListTiles()) Log::Info("卡牌显示ID 记录 {}", CardOf(*tile)->ID);
}

void CardRedactPanel::ChangeTeamRefreshCardShow(int tab) {
    // The qualified call is needed: RefreshCardShow is virtual and its override leads back here,
    // which would never end.
    CardListPanel::RefreshCardShow(tab);
    SettingAddCardCountBtnState();
}

void CardRedactPanel::UpLevelSuccessRefreshCardShow(int tab) {
    // New levels can change a card's place in the order, so the store is sorted before the page is
    // filled.
    SaveData::Cards().UpdateMonsterCardSort(SaveData::Profile().sortIndex);
    ChangeTeamRefreshCardShow(tab);
}

int CardRedactPanel::AllPage(int tab) const {
    // Counts one place more than there are cards: with a page size of 8, 7 cards make one page,
    // but 8 make two, of which the second has no tile.
    return PageCount(static_cast<int>(ListedCards(tab).size()) + 1, kPageSize);
}

void CardRedactPanel::RefreshPage(int tab, int page) {
    // With 16 cards and a page size of 8, page 1 starts at card 8 and holds cards. Page 2 starts
    // at 16 and is let through as the last of three, and page 3 is refused.
    const bool holdsCards = page * kPageSize < std::ssize(ListedCards(tab));
    if (holdsCards || page == AllPage(tab) - 1) {
        ShowPage(tab, page);
    } else {
        ShowRefusal("翻页查看失败，当前已是尾页!", "翻页失败");
    }
}

void CardRedactPanel::ShowPreviousPage() {
    // The list can shrink while a late page is shown: from index 4 with 3 pages left, this gives
    // 2, the new last page. From index 0 it gives -1, which brings the toast, and the first page
    // is drawn again.
    const int page = std::min(showPageIndex, AllPage(curOnToggleIndex)) - 1;
    if (page < 0) ShowToast("到顶啦!");
    RefreshPage(curOnToggleIndex, std::max(page, 0));
}

void CardRedactPanel::ShowNextPage() {
    if (showPageIndex + 1 < AllPage(curOnToggleIndex)) {
        RefreshPage(curOnToggleIndex, showPageIndex + 1);
        return;
    }
    Log::Info("页数下一页==查看失败");
    ShowToast("到底啦!");
}

void CardRedactPanel::ResetPageShow(int /*pageIndex*/) {
    // The argument is not used. The index and the label return to the first page, while the tiles
    // are not rebuilt here.
    showPageIndex = 0;
    ShowPageLabel(pageShowTxt, 0, AllPage(curOnToggleIndex));
    Log::Info("重置翻页===");
}

void CardRedactPanel::NextSortOrder() {
    int& sortIndex = SaveData::Profile().sortIndex;
    // The reference changes the profile itself, ahead of the save below. sortIndexMax is still a
    // valid order: if it were 3, the sequence would be 0, 1, 2, 3, 0.
    sortIndex = sortIndex < ConstData::sortIndexMax ? sortIndex + 1 : 0;
    SaveData::Cards().UpdateMonsterCardSort(sortIndex);
    RefreshCardShow(0);
    GameData::SaveUserData(false);
    ShowSortOrder();
}

void CardRedactPanel::ShowSortOrder() {
    sortShowTxt->SetText(GameData::GetSortShowInfo(SaveData::Profile().sortIndex));
}

void CardRedactPanel::SettingEmptyGridBtnState(bool state) {
    ShowPutBackCell(state);
    SettingAddCardCountBtnState();
}

void CardRedactPanel::SettingAddCardCountBtnState() {
    // ListTiles leaves out the put-back cell, so the button is hidden on a page without cards even
    // while that cell is shown.
    const bool shown = !ListTiles().empty();
    addCardCountBtn->Owner()->SetActive(shown);
    Log::Info("设置加卡槽按钮的状态==={}", shown ? "True" : "False");
}

void CardRedactPanel::RefreshAllShowCardLockState() {
    ShowCardTeamIncon();
    // The tiles stay in place and just renew their lock icons; ListTiles covers the page on show.
    for (const GameObject* tile : ListTiles()) tile->GetComponent<CardTile>()->SettingLockIconState();
}

void CardRedactPanel::RefreshBoxInfoTxt() {
    boxInfoTxt->SetText(
        fmt::format("{}/{}", SaveData::Cards().Count(), SaveData::Profile().GetUserCardCount()));
}

}  // namespace quorix
