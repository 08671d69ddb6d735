/*
 * Measures the frame rate in real time and shows it on an overlay label. `OnUpdate` sums the rate
 * of each frame until the interval runs out, then publishes the mean and starts again.
 */
#include "framework/widgets/fps_counter.h"

#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/time.h"
#include "engine/ui/overlay_label.h"

namespace quorix {
namespace {
constexpr Rect kLabelRect{0, 120, 300, 300};
}

QUORIX_COMPONENT(FPSCounter);

void FPSCounter::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, updateInterval, targetFrameRate);
    fields.Method("Show", [this] { Show(); });
    fields.Method("Close", [this] { Close(); });
}

void FPSCounter::OnShow() {
    if (!label_) label_ = Owner()->AddComponent<OverlayLabel>();
    label_->SetEnabled(true);
    // Restarts the measurement, so the time spent hidden does not count as one very long frame.
    lastSample = Time::RealNow();
    ShowRate();
}

void FPSCounter::OnStart() {
    SetGameFrameRate(targetFrameRate);
    timeleft = updateInterval;
}

void FPSCounter::OnUpdate() {
    const auto elapsed = static_cast<float>(Time::RealNow() - std::exchange(lastSample, Time::RealNow()));
    // Guards the division below when the clock has not advanced.
    if (elapsed <= 0) return;
    frames += 1;
    accum += 1 / elapsed;
    timeleft -= elapsed;
    if (timeleft > 0) return;
    // A mean of rates, not frames over time: frames of 0.01 and 0.03 seconds give about 66.7, not
    // 50.
    fps = accum / frames;
    accum = frames = 0;
    timeleft = updateInterval;
    gotIntervals += 1;
    ShowRate();
}

void FPSCounter::OnHide() {
    label_->SetEnabled(false);
}

void FPSCounter::ShowRate() {
    label_->Set(kLabelRect, fmt::format("FPS:{:.2f}", fps), fontStyle);
}

void FPSCounter::SetGameFrameRate(int rate) {
    Time::SetTargetFrameRate(rate);
}

void FPSCounter::Show() {
    Log::Info("Show GameFrameRate");
    SetEnabled(true);
}

void FPSCounter::Close() {
    Log::Info("Close GameFrameRate");
    SetEnabled(false);
}

}  // namespace quorix
