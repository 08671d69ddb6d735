#pragma once

#include "engine/scene/component.h"
#include "engine/ui/input.h"
#include "engine/ui/pointer.h"
#include "framework/widgets/long_press.h"

namespace quorix {

/// Makes a component of `Base` answer to being pressed and held. A hold ends with the release, when a list
/// around it starts to scroll, and when the object is hidden, so a pooled object never brings one along.
template <class Base = Component>
class Holdable : public Base, public PointerDownListener, public PointerUpListener {
public:
    explicit Holdable(float seconds = 0.5f, LongPress::Clock clock = LongPress::Clock::Real)
        : hold_(seconds, clock) {}

    void OnPointerDown(const PointerEvent&) override {
        hold_.Release();
        if (!Input::PointerWentDown()) return;
        hold_.Press();
        OnPress();
    }
    void OnPointerUp(const PointerEvent& event) override {
        const bool tapped = hold_.IsTap() && !event.dragged;
        hold_.Release();
        if (tapped) OnTap();
    }
    void OnUpdate() override {
        if (hold_.Tick()) OnLongPress();
    }
    void OnHide() override { hold_.Release(); }

protected:
    /// At the start of every press, long or not.
    virtual void OnPress() {}
    /// At the release of a press that did not become long.
    virtual void OnTap() {}
    /// Once per hold.
    virtual void OnLongPress() = 0;

private:
    LongPress hold_;
};

}  // namespace quorix
