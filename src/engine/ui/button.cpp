#include "engine/ui/button.h"

namespace quorix {

QUORIX_COMPONENT(Button);

namespace {

constexpr float kButtonSink = 5;

}  // namespace

Button::Button() {
    sink = kButtonSink;
}

void Button::Bind(Fields& fields) {
    Control::Bind(fields);
    QUORIX_FIELDS(fields, onClick);
}

void Button::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) onClick();
}

}  // namespace quorix
