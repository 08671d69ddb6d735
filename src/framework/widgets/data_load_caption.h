#pragma once

#include "engine/scene/component.h"
#include "framework/widgets/waiting_dots.h"

namespace quorix {

class Text;

/// The caption shown while the game's data loads. Its dots run from its start until it is first hidden.
class DataLoadSceneUIAnim : public Component, public WaitingDots {
public:
    void Bind(Fields& fields) override;
    void OnStart() override;
    void OnHide() override { CancelInvoke(); }

    Handle<GameObject> kuang;
    Handle<Text> tipInfo;
};

}  // namespace quorix
