/*
 * Turns a click into `onClick`, provided that the button and the groups above it are interactable
 * at that moment, and logs the path of the pressed object.
 */
#include "engine/ui/button.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"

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
    if (!IsInteractable()) return;
    Log::Info("pressed {}", Owner()->Path());
    onClick();
}

}  // namespace quorix
