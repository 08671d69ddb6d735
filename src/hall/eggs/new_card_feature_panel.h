/// Reveals the cards of kinds that the player never owned, one at each press.
#pragma once

#include "data/player/user_monster_info.h"
#include "engine/scene/component.h"

namespace quorix {

class Button;
class CanvasGroup;

class NewCardFeaturePanel : public Component {
public:
    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnShow() override { RevealNextOrClose(); }
    void OnLateUpdate() override;
    void OnHide() override;

    void InstantiateNewCard(CardPtr monsterInfo);
    void CancelBtnEvent();
    void HideCard();

    Handle<Button> cancelBtn;
    Handle<GameObject> cardHolder;
    bool goldShowPanelState = false;

private:
    void RevealNextOrClose();

    Handle<CanvasGroup> group_;
};

}  // namespace quorix
