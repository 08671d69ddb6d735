/*
 * Keeps a card face under the pointer and settles the picked tile on release. Drop hands a tile
 * picked outside the list to the put-back event, moves a list tile into the chosen slot, or shows
 * it again if no slot was chosen. It also sets mouseIsUp, by which OnLateUpdate hides the card in
 * the same frame.
 */
#include "cards/teams/drag_card_monster.h"

#include "cards/list/card_list_panel.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/ui/input.h"
#include "engine/ui/scroll_view.h"
#include "framework/events/delegate_mgr.h"

namespace quorix {

QUORIX_COMPONENT(DragCardMonster);

void DragCardMonster::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, face, childScrollRect);
}

void DragCardMonster::InitInfo(const CardPtr& card) {
    if (card) face->ShowKind(*card->BaseInfo());
}

void DragCardMonster::MoveToPointer() {
    Owner()->SetPosition({Input::PointerPosition(), 0});
}

void DragCardMonster::OnUpdate() {
    MoveToPointer();
    if (Input::PointerWentUp() && curDragCardOne) Drop();
}

void DragCardMonster::OnLateUpdate() {
    if (mouseIsUp) Owner()->SetActive(false);
}

void DragCardMonster::Drop() {
    DelegateMgr& events = DelegateMgr::Instance();
    mouseIsUp = true;
    if (!LiesInList(*curDragCardOne)) {
        Log::Info("放回 {}", cardIsLeave ? "True" : "False");
        events.cardPutback(curDragCardOne, cardIsLeave);
    } else if (dragCardParentTwo) {
        // Placing comes before the save event, because the team is saved from the tiles in the
        // slots.
        PlaceInSlot(*curDragCardOne, *dragCardParentTwo);
        events.saveTeamMonsterCardInfoAndSort();
    } else {
        curDragCardOne->SetActive(true);
    }
    events.settingDragMonsterInfo(false, nullptr);
    childScrollRect->SetEnabled(true);
}

}  // namespace quorix
