/*
 * Runs the two effects of a waiting notice, a looping tween on the frame and a timer on the
 * caption. Derived classes start each of them, and again at every showing, since `OnHide` ends
 * both.
 */
#include "framework/widgets/waiting_notice.h"

#include "engine/scene/fields.h"
#include "engine/scene/tween.h"
#include "engine/ui/text.h"

namespace quorix {
namespace {

constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.6f;

}  // namespace

void WaitingNotice::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, kuang, networkTipInfo, s, offsetS);
}

void WaitingNotice::OnHide() {
    CancelInvoke();
    Tweens::Kill(kuang);
}

void WaitingNotice::StartPulse(Vec3 restingScale) {
    // A pulse killed halfway can leave the frame enlarged, so each one starts from the given
    // scale.
    kuang->SetLocalScale(restingScale);
    Tweens::Scale(kuang, restingScale * kPulseScale, kPulseSeconds).SetLoops(Tween::kForever, LoopType::Yoyo);
}

void WaitingNotice::StartDots() {
    networkTipInfo->SetText(caption_ + '.');
    InvokeRepeating(0, kDotSeconds, [this] { NetworkTipInfoAnim(); });
}

void WaitingNotice::NetworkTipInfoAnim() {
    networkTipInfo->SetText(caption_ + NextDots());
}

}  // namespace quorix
