#pragma once

#include "engine/ui/canvas_element.h"

namespace quorix {

/// Fades its object and all below it, and can take them out of reach of the pointer.
class CanvasGroup : public CanvasElement {
public:
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = Clamp01(alpha); }

    void Bind(Fields& fields) override;
    void Affect(CanvasState& state) const override;

    /// When off, presses pass through to what lies behind.
    bool blocksRaycasts = true;
    /// When off, the controls below it ignore presses.
    bool interactable = true;

private:
    float alpha_ = 1;
};

/// Nothing on or below its object is drawn or pressed outside the object's rectangle.
class Clip : public CanvasElement {
public:
    void Affect(CanvasState& state) const override;
};

/// Lifts its object and all below it in front of everything with a lower order; the rest has order 0.
class SortOrder : public CanvasElement {
public:
    void Bind(Fields& fields) override;
    void Affect(CanvasState& state) const override { state.order = order; }

    int order = 1;
};

}  // namespace quorix
