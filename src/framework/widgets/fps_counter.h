/*
 * Holds the settings, the running sums and the label of the frame rate display.
 */
#pragma once

#include "engine/render/text_layout.h"
#include "framework/mono_singleton.h"

namespace quorix {

class OverlayLabel;

/// Shows the mean of the frames' rates over each interval, in front of everything.
class FPSCounter : public MonoSingleton<FPSCounter> {
public:
    void Bind(Fields& fields) override;
    void OnShow() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnHide() override;

    static void SetGameFrameRate(int rate);
    void Show();
    void Close();

    // In seconds of real time.
    float updateInterval = 1;
    // Applied by `OnStart`; a later change needs a call of `SetGameFrameRate`.
    int targetFrameRate = 60;
    // The starting value is what the label shows until the first interval ends.
    float fps = 15;

private:
    void ShowRate();

    // Sum of the rates of the `frames` counted in this interval.
    float accum = 0;
    float frames = 0;
    float timeleft = 0;
    // A double, because a float would lose short frame times as the clock grows.
    double lastSample = 0;
    float gotIntervals = 0;
    TextStyle fontStyle{.size = 28,
                        .color = Color::Black(),
                        .horizontal = HorizontalAlign::Left,
                        .vertical = VerticalAlign::Top};
    Handle<OverlayLabel> label_;
};

}  // namespace quorix
