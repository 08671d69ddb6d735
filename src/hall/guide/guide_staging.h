/// What a guide's layout uses to choose the moment of the guide and the spotlight of each step.
#pragma once

#include <string>
#include <vector>

#include "framework/guide/guide_controller.h"

namespace quorix {

/// Keeps a guide, which starts out hidden, waiting until none of the named panels is open.
class GuideGate : public Component {
public:
    void Bind(Fields& fields) override;
    void OnUpdate() override;

    Handle<GameObject> guide;
    std::vector<std::string> waitsFor;
};

/// When it is shown, closes the spotlight in on its own object's rectangle.
class GuideFocus : public Component {
public:
    void Bind(Fields& fields) override;
    void OnShow() override;

    Handle<GuideController> spotlight;
    GuideType shape = GuideType::Rect;
};

}  // namespace quorix
