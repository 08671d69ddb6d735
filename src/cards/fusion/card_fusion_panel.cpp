/*
 * Runs the fusion screen, where tiles move between a paged grid and the slots and the slotted
 * cards are fused. The tiles lying in the slots are the source of truth: FusionCardIdList is
 * rebuilt from them, and the grid leaves out the cards on that list. After a move, the list must
 * therefore be rebuilt before the grid is refreshed. Tiles, slots and the details screen reach the
 * panel through the DelegateMgr events registered at creation.
 */
#include "cards/fusion/card_fusion_panel.h"

#include <algorithm>

#include "cards/fusion/fusion_rules.h"
#include "cards/ownership.h"
#include "data/rules/game_data.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "framework/events/delegate_mgr.h"
#include "framework/messages/message_factory.h"
#include "framework/my_tool.h"
#include "framework/resources/pool_mgr.h"

namespace quorix {

QUORIX_COMPONENT(CardFusionPanel);

namespace {

bool IsLockedTile(const GameObject* tile) {
    return CardOf(*tile)->LOCK == 1;
}

}  // namespace

CardFusionPanel::CardFusionPanel()
    : CardListPanel(GameObjName::fusionCardMonster, ConstData::fusionCardShowMaxCount) {}

void CardFusionPanel::Bind(Fields& fields) {
    CardListPanel::Bind(fields);
    QUORIX_FIELDS(fields, FusionBtn, fusionCardParents, fusionCardParentBgKuang, cardFusionGetPanel);
}

void CardFusionPanel::OnCreate() {
    CardListPanel::OnCreate();
    Wire(FusionBtn, [this] { CardFusion(); });
    OnRegisterEvents();
}

void CardFusionPanel::OnRegisterEvents() {
    DelegateMgr& events = DelegateMgr::Instance();
    events.settingEmptyGridBtnState_FusionPanel.Add(this, &CardFusionPanel::SettingEmptyGridBtnState);
    events.hideFusionCardParentBgKuangState.Add(this, &CardFusionPanel::HideFusionCardParentBgKuangState);
    events.updateFusionCardIdList.Add(this, &CardFusionPanel::UpdateFusionCardIdList);
    events.refreshCardShow_FusionPanel.Add(this, &CardFusionPanel::RefreshCardShow);
    events.cardUpLevel_FusionPanel.Add(this, &CardFusionPanel::CardUpLevelRefresh);
    events.lockCurClickCardEvent_FusionPanel.Add(this, &CardFusionPanel::LockCurClickCardEvent);
}

void CardFusionPanel::OnShow() {
    curClickCard = nullptr;
    // Emptying the slots also clears the id list, so the refresh after it can offer those cards in
    // the grid again.
    EmptySlots();
    RefreshCardShow(0);
}

void CardFusionPanel::Close() {
    MyTool::CloseUIPanel(UIPanelName::CardFusionPanel);
}

std::vector<int> CardFusionPanel::UnlistedCardIds() const {
    // Starts from the slotted cards, since a card must not show in a slot and in the grid at once,
    // and adds the locked ones. A card that is both appears twice.
    std::vector<int> ids = FusionCardIdList;
    for (const CardPtr& card : SaveData::Cards().GetInfos().InfosList) {
        if (card->LOCK == 1) ids.push_back(card->ID);
    }
    return ids;
}

void CardFusionPanel::ClearSelection() {
    ResetClickEvent();
    SettingEmptyGridBtnState(false);
    HideFusionCardParentBgKuangState();
}

void CardFusionPanel::HideFusionCardParentBgKuangState() {
    for (GameObject* frame : fusionCardParentBgKuang) frame->SetActive(false);
}

void CardFusionPanel::OnToggleGroupChange() {
    CardListPanel::OnToggleGroupChange();
    ClearSelection();
}

void CardFusionPanel::RefreshPage(int tab, int page, int offset) {
    // Pages count from 0. With 3 pages, going on from page 2 gives 3 < 3, which fails, and the
    // toast appears. An offset of 0 on a page that no longer exists does nothing.
    if (page + offset < AllPage(tab)) {
        ShowPage(tab, page + offset);
    } else if (offset != 0) {
        ShowToast("到底啦");
    }
}

void CardFusionPanel::ShowPreviousPage() {
    if (showPageIndex > 0) {
        RefreshPage(curOnToggleIndex, showPageIndex, -1);
    } else {
        ShowToast("到顶啦");
    }
}

std::vector<GameObject*> CardFusionPanel::SlotTiles() const {
    std::vector<GameObject*> tiles;
    for (const GameObject* slot : fusionCardParents) {
        // Empty slots are skipped, so a position in the result is no slot number: with a tile in
        // the second slot alone, it comes back at index 0.
        if (GameObject* tile = TileIn(*slot)) tiles.push_back(tile);
    }
    return tiles;
}

void CardFusionPanel::UpdateFusionCardIdList() {
    FusionCardIdList.clear();
    for (const GameObject* tile : SlotTiles()) FusionCardIdList.push_back(CardOf(*tile)->ID);
}

void CardFusionPanel::EmptySlots() {
    // SlotTiles returns its own vector, so handing tiles back to the pool does not disturb the
    // loop.
    for (GameObject* tile : SlotTiles()) PoolMgr::Instance().ReuseGameObject(tile);
    FusionCardIdList.clear();
}

void CardFusionPanel::CardPutback(GameObject* tile) {
    SettingEmptyGridBtnState(false);
    // Null when nothing is picked, because PutBackSelection passes clickOneCard as it is.
    // Otherwise the tile leaves its slot before FinishMove rebuilds the id list, which lets the
    // card return to the grid.
    if (!tile) return;
    PoolMgr::Instance().ReuseGameObject(tile);
    FinishMove();
}

void CardFusionPanel::CardFusion() {
    // The pick goes first, while its tile is still in place to have its frame switched off. A
    // refused fusion therefore loses the pick too, but keeps the cards in the slots.
    ClearSelection();
    std::vector<CardPtr> cards;
    for (const GameObject* tile : SlotTiles()) {
        // Cards that the player no longer owns are not counted, so a slot holding one can lead to
        // the NotTwoCards refusal.
        if (IsOwned(CardOf(*tile))) cards.push_back(CardOf(*tile));
    }
    if (const FusionFault fault = FindFusionFault(cards); fault != FusionFault::None) {
        ShowRefusal(GetCardFusionFailTip(fault), "融合失败");
        return;
    }

    fusionGetCardType = GetFusionNewCardType(cards.front()->BaseInfo()->rare);
    if (CardPtr made = FuseCards(cards, fusionGetCardType)) fusionGetCardInfo = std::move(made);
    GameData::SaveUserData(false);

    DelegateMgr& events = DelegateMgr::Instance();
    // This needs the ids of the consumed cards, so it has to run before EmptySlots clears the
    // list.
    events.uplevelSuccessRefreshTeamInfo(FusionCardIdList);
    events.upLevelSuccessRefreshCardShow(0);
    EmptySlots();
    events.refreshCardShow_FusionPanel(0);
    // Showing the pop-up makes it read fusionGetCardType and fusionGetCardInfo, so both are stored
    // by now.
    SettingCardFusionGetPanelState(true);
    if (!GameData::GetNewCardInfos.empty()) MyTool::OpenUIPanel(UIPanelName::newCardFeaturePanel);
}

void CardFusionPanel::SettingCardFusionGetPanelState(bool shown) {
    cardFusionGetPanel->SetActive(shown);
}

// Neither hook relies on `curClickCard`: one visit to the details can level a card up several times and then
// lock it, and the result pop-up opens them without any press on the grid.
void CardFusionPanel::LockCurClickCardEvent() {
    // The grid leaves out locked cards when it is filled, so a locked tile here means that the
    // lock came later. Without one there is nothing to update.
    if (std::ranges::any_of(SlotTiles(), IsLockedTile) || std::ranges::any_of(ListTiles(), IsLockedTile)) {
        FollowCardChanges();
    }
}

void CardFusionPanel::CardUpLevelRefresh(const std::vector<int>& UpLevelCardIdList) {
    if (!UpLevelCardIdList.empty()) FollowCardChanges();
}

void CardFusionPanel::FollowCardChanges() {
    curClickCard = nullptr;
    for (GameObject* tile : SlotTiles()) {
        // With cards 7 and 9 in the slots and 9 consumed by a level-up, the tile of 9 goes to the
        // pool and the list becomes just 7. The refresh then fills the grid without 7.
        if (IsLockedTile(tile) || !IsOwned(CardOf(*tile))) PoolMgr::Instance().ReuseGameObject(tile);
    }
    UpdateFusionCardIdList();
    RefreshCardShow(0);
    for (CardTile* tile : Owner()->GetComponentsInChildren<CardTile>()) tile->RefreshLevelShow();
}

}  // namespace quorix
