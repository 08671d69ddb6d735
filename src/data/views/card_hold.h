/// The base of the components that open the details of the `CardTile` on or above their object when it is
/// held.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"
#include "framework/widgets/long_press.h"

namespace quorix {

class CardHold : public Component, public PointerDownListener, public PointerUpListener {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { hold_.Release(); }
    void OnUpdate() override;
    void OnHide() override { hold_.Release(); }

    virtual void OpenCardDetailsPanel();

protected:
    CardHold(float mousePressCdTime, LongPress::Clock clock) : hold_(mousePressCdTime, clock) {}

private:
    LongPress hold_;
};

}  // namespace quorix
