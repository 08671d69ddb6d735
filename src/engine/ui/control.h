#pragma once

#include "engine/scene/game_object.h"
#include "engine/ui/canvas_element.h"
#include "engine/ui/pointer.h"

namespace quorix {

/// The base of what the player operates. It is pressed through its graphics or its own rectangle, and a
/// small one also from a margin that brings it to `kMinTouchSize`.
class Control : public CanvasElement,
                public PointerDownListener,
                public PointerUpListener,
                public PointerEnterListener,
                public PointerExitListener {
public:
    static constexpr float kMinTouchSize = 88;

    /// Also false below a `CanvasGroup` that is not interactable.
    bool IsInteractable() const;
    /// A control that is not interactable looks disabled, and swallows presses without acting.
    void SetInteractable(bool interactable);
    /// Held down, with the pointer still on it.
    bool IsPressed() const { return held_ && hovered_; }

    void Bind(Fields& fields) override;
    void OnShow() override;
    void OnHide() override;
    void Decorate(DrawState& state) const override;
    Hit TestHit(Vec2 local) const override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

    /// How far it sinks, with all on it, while it is pressed.
    float sink = 0;
    /// While disabled, the `Image` on its object shows this sprite; without one it is all tinted.
    const Sprite* disabledSprite = nullptr;
    Color disabledTint = Color::Hex(0xA9A6BF);

private:
    void ShowDisabledSprite();

    bool interactable_ = true;
    bool held_ = false;
    bool hovered_ = false;
};

}  // namespace quorix
