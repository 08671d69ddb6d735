/*
 * Shows the cards waiting in GameData::GetNewCardInfos one at a time. Showing the panel reveals
 * the first, and each press of cancelBtn asks for the next. A card is taken off the list before it
 * is shown, and hiding the panel drops whatever remains.
 */
#include "hall/eggs/new_card_feature_panel.h"

#include "data/rules/game_data.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "framework/my_tool.h"
#include "framework/panels/ui_panel_mgr.h"
#include "framework/resources/pool_mgr.h"
#include "hall/eggs/new_card_item.h"

namespace quorix {

QUORIX_COMPONENT(NewCardFeaturePanel);

void NewCardFeaturePanel::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, cancelBtn, cardHolder, group_);
}

void NewCardFeaturePanel::OnCreate() {
    cancelBtn->onClick.Add(this, &NewCardFeaturePanel::CancelBtnEvent);
}

// The details of a held card open on a layer beneath this one. Hiding would lose the cards that still wait,
// so the panel only steps aside.
void NewCardFeaturePanel::OnLateUpdate() {
    const GameObject* details = UIPanelMgr::Instance().GetUI(UIPanelName::cardDetailsPanel);
    const bool inFront = !details || !details->IsActive();
    // The object stays active, so this update keeps running and brings the panel back once the
    // details close. Blocking no raycasts lets presses reach the details beneath.
    group_->SetAlpha(inFront ? 1 : 0);
    group_->blocksRaycasts = inFront;
}

void NewCardFeaturePanel::OnHide() {
    GameData::GetNewCardInfos.clear();
}

void NewCardFeaturePanel::CancelBtnEvent() {
    MyTool::PlayClick();
    RevealNextOrClose();
}

// With two cards waiting, showing the panel takes the first, one press takes the second and the
// next press closes the panel.
void NewCardFeaturePanel::RevealNextOrClose() {
    auto& waiting = GameData::GetNewCardInfos;
    if (waiting.empty()) {
        MyTool::CloseUIPanel(UIPanelName::newCardFeaturePanel);
        return;
    }
    CardPtr card = std::move(waiting.front());
    waiting.erase(waiting.begin());
    InstantiateNewCard(std::move(card));
}

void NewCardFeaturePanel::InstantiateNewCard(CardPtr monsterInfo) {
    HideCard();
    GameObject* item = MyTool::TakeFromPool(GameObjName::newCardItem, cardHolder);
    item->GetComponent<NewCardItem>()->InitInfo(std::move(monsterInfo));
    MyTool::PlayAudio(ConstData::getItemAudioName);
}

void NewCardFeaturePanel::HideCard() {
    PoolMgr::Instance().ReuseChildren(cardHolder);
}

}  // namespace quorix
