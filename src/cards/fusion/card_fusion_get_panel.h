#pragma once

#include "engine/scene/component.h"

namespace quorix {

class Button;

/// The pop-up of the fusion screen that shows the card made by the last fusion.
class CardFusionGetPanel : public Component {
public:
    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnShow() override { ShowGetNewCard(); }

    void ShowGetNewCard();
    void ReuseGetNewCard();

private:
    void Close();

    Handle<Button> backBtn;
    Handle<GameObject> newCardHolder;
};

}  // namespace quorix
