#pragma once

#include "engine/scene/fields.h"

namespace quorix {

/// Makes a layout's calls at a moment of its animation: `delay` seconds of game time after each showing.
class AnimationCue : public Component {
public:
    void Bind(Fields& fields) override { QUORIX_FIELDS(fields, delay, calls); }
    void OnShow() override;
    void OnHide() override { CancelInvoke(); }

    float delay = 0;
    BoundEvent calls;
};

}  // namespace quorix
