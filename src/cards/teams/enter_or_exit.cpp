/*
 * Handles a press on a team slot. An empty slot takes the picked card if there is one, or else
 * becomes the waiting container in the shared selection.
 */
#include "cards/teams/enter_or_exit.h"

#include "cards/list/card_list_panel.h"
#include "cards/teams/btn_click_events.h"
#include "engine/scene/fields.h"
#include "framework/events/delegate_mgr.h"

namespace quorix {

QUORIX_COMPONENT(EnterOrExit);

void EnterOrExit::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, slotNumber, cardKuangObjs);
}

void EnterOrExit::OnPointerDown(const PointerEvent&) {
    HideFrame();
    const bool empty = !TileIn(*Owner());
    if (empty && curDragCardOne) {
        TakePickedCard();
        return;
    }
    // A press on the slot that already waits is not counted. From zero, the first press makes
    // clickTimes 1, and one on another slot makes it 2 and resets the selection.
    if (dragCardParentTwo.Get() != Owner() && ++clickTimes > 1) BtnClickEvents::ResetClickCardEvents(true);
    if (empty) WaitForCard();
}

void EnterOrExit::TakePickedCard() {
    // The local copy keeps the tile at hand whatever the reset does to the shared pick.
    GameObject* tile = curDragCardOne;
    BtnClickEvents::ResetClickCardEvents(true);
    PlaceInSlot(*tile, *Owner());
    DelegateMgr::Instance().resetPageIndex(0);
    SettingCardKuangState(false);
}

void EnterOrExit::WaitForCard() {
    dragCardParentTwo = Owner();
    for (GameObject* frame : cardKuangObjs) frame->SetActive(false);
    ShowFrame(true);
    DelegateMgr::Instance().settingEmptyGridBtnState(false);
}

void EnterOrExit::SettingCardKuangState(bool state) {
    DelegateMgr::Instance().saveTeamMonsterCardInfoAndSort();
    ShowFrame(state);
}

void EnterOrExit::ShowFrame(bool shown) {
    cardKuangObjs.at(selfPosIndex())->SetActive(shown);
}

}  // namespace quorix
