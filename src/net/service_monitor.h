/// Repeats failed saves until the server confirms them. It holds the player behind the loading overlay
/// meanwhile: the first time that several have failed, and whenever they stay unconfirmed for long.
#pragma once

#include "engine/scene/component.h"
#include "framework/signals.h"
#include "net/client/signals.h"

namespace quorix {

class ServiceMonitor : public Component, public ServiceSignals, public LoadingSignals {
public:
    static constexpr int serviceSaveDataFailMaxTimes = 3;
    /// Real seconds.
    static constexpr float kRepeatInterval = 3;
    static constexpr float kLongestSilence = 15;

    static inline Handle<ServiceMonitor> Instance;
    static inline bool dataSaveResult = true;
    static ServiceMonitor* GetInstance() { return Instance; }

    void ListenerServiceState();

    void OnCreate() override { Instance = this; }
    void OnUpdate() override;

private:
    void RepeatFailedSaves();

    /// The overlay has not been opened in this run.
    bool serviceState = true;
    bool overlayIsOpen_ = false;
    float secondsSinceAttempt_ = 0;
    float secondsUnconfirmed_ = 0;
};

}  // namespace quorix
