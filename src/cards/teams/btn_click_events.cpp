/*
 * Turns presses on tiles into moves between the card list and the team's slots. The picks are
 * static state shared by the tiles, so presses on different tiles build up one move. OnPress fills
 * the first or the second pick, and once a second container is known CompleteMove carries the move
 * out. The put-back cell, the team and the page index are then updated by CardRedactPanel, which
 * is reached through DelegateMgr.
 */
#include "cards/teams/btn_click_events.h"

#include "cards/teams/card_redact_panel.h"
#include "cards/teams/enter_or_exit.h"
#include "data/views/open_card_details.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "framework/events/delegate_mgr.h"
#include "framework/resources/object_names.h"
#include "framework/resources/pool_mgr.h"

namespace quorix {

QUORIX_COMPONENT(BtnClickEvents);

namespace {

bool IsSlot(const GameObject& container) {
    return container.Tag() == GameObjTag::cardHolder;
}

/// A tile that leaves the team goes to the pool; the list shows its card again once the team is saved.
void MoveTile(GameObject& tile, GameObject& destination, std::string_view whichPress) {
    if (!IsSlot(destination)) {
        Log::Info("将{}点击的卡牌放置到玩家卡牌显示区域", whichPress);
        PoolMgr::Instance().ReuseGameObject(&tile);
        return;
    }
    if (LiesInList(tile)) {
        Log::Info("将{}点击的卡牌放置到组队队伍卡槽中", whichPress);
    } else {
        Log::Info("将{}点击的卡牌与组队队伍卡槽中的牌交换位置", whichPress);
    }
    PlaceInSlot(tile, destination);
}

}  // namespace

void BtnClickEvents::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, selfObj, kuangAnim);
}

void BtnClickEvents::ResetClickCardEvents(bool cardKuangAnimOneStateIsReset) {
    ForgetPicks();
    if (cardKuangAnimOneStateIsReset) HideFrame();
    DelegateMgr::Instance().settingEmptyGridBtnState(false);
}

void BtnClickEvents::OnPress() {
    if (!curDragCardOne) {
        // An empty slot may have been chosen beforehand. dragCardParentTwo is then set already,
        // and this press completes the move at once.
        PickFirst();
    } else if (curDragCardOne.Get() == selfObj.Get()) {
        Log::Info("两次点击的卡牌相同");
        return;
    } else if (LiesInList(*curDragCardOne) && LiesInList(*selfObj)) {
        // Two list cards have nothing to trade, so the later one replaces the first pick.
        PickFirst();
        return;
    } else {
        curDragCardTwo = selfObj;
        dragCardParentTwo = selfObj->Parent();
    }

    if (dragCardParentTwo) {
        CompleteMove();
    } else if (++clickTimes > 1) {
        ResetClickCardEvents(true);
    } else if (!LiesInList(*selfObj)) {
        DelegateMgr::Instance().settingEmptyGridBtnState(true);
    }
}

void BtnClickEvents::PickFirst() {
    curDragCardOne = selfObj;
    dragCardParentOne = selfObj->Parent();
    // cardKuangAnimOne still refers to the earlier pick's frame here, so that one goes off before
    // the new one is noted.
    HideFrame();
    kuangAnim->SetActive(true);
    cardKuangAnimOne = kuangAnim;
}

// Both tiles move before the one save, so that no half-made team ever reaches the server.
void BtnClickEvents::CompleteMove() {
    GameObject* first = curDragCardOne;
    GameObject* firstPlace = dragCardParentOne;
    GameObject* second = curDragCardTwo;
    GameObject* secondPlace = dragCardParentTwo;
    // The picks and places are copied above because this clears the shared ones.
    ResetClickCardEvents(true);

    // With list card A picked first and B in a slot second, A enters B's slot and B, bound for the
    // list, goes to the pool.
    MoveTile(*first, *secondPlace, "第一次");
    if (second) MoveTile(*second, *firstPlace, "第二次");

    // One of the two places is a slot, since OnPress does not let two list cards get this far.
    const GameObject* slot = IsSlot(*secondPlace) ? secondPlace : firstPlace;
    slot->GetComponent<EnterOrExit>()->SettingCardKuangState(false);
    DelegateMgr::Instance().showCardTeamIncon();
    if (!IsSlot(*firstPlace)) DelegateMgr::Instance().resetPageIndex(0);
}

void BtnClickEvents::OpenCardDetailsPanel() {
    ResetClickCardEvents(false);
    SaveCardDetailsPageCards();
    Log::Info("查看卡牌数量=={}", GameData::CardDetailsPageCardIDs.size());
    OpenCardDetails(CardOf(*selfObj));
}

void BtnClickEvents::SaveCardDetailsPageCards() const {
    if (!LiesInList(*selfObj)) {
        GameData::SaveCardDetailsPageCards(CardRedactPanel::GetCurrentTeamMonsterCardID());
        return;
    }
    // A card from the list is browsed together with its whole tab, on all pages, where one in a
    // slot is browsed with the current team.
    const auto* editor = selfObj->GetComponentInParent<CardRedactPanel>();
    std::vector<int> ids;
    for (const CardPtr& card : editor->ListedCards(editor->curOnToggleIndex)) ids.push_back(card->ID);
    GameData::SaveCardDetailsPageCards(std::move(ids));
}

}  // namespace quorix
