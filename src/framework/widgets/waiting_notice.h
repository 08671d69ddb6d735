#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "framework/widgets/waiting_dots.h"

namespace quorix {

class Text;

/// The base of the notices that wait for the network: a pulsing frame and a caption with cycling dots.
/// Hiding stops both.
class WaitingNotice : public Component, public WaitingDots {
public:
    void Bind(Fields& fields) override;
    void OnHide() override;

    Handle<GameObject> kuang;
    Handle<Text> networkTipInfo;

protected:
    explicit WaitingNotice(std::string caption) : caption_(std::move(caption)) {}

    void StartPulse(Vec3 restingScale);
    void StartDots();
    void NetworkTipInfoAnim();

private:
    std::string caption_;
};

}  // namespace quorix
