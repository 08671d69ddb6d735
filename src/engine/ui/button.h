#pragma once

#include "engine/scene/fields.h"
#include "engine/ui/control.h"

namespace quorix {

/// Sinks under the finger and raises `onClick` when it is released there.
class Button : public Control, public PointerClickListener {
public:
    Button();

    void Bind(Fields& fields) override;
    void OnPointerClick(const PointerEvent& event) override;

    BoundEvent onClick;
};

}  // namespace quorix
