/// Refreshes `GameData::curNetworkTime` on request.
#pragma once

#include "framework/mono_singleton.h"
#include "net/network_date.h"

namespace quorix {

class TimeMonitor : public MonoSingleton<TimeMonitor> {
public:
    float timeCd = 1;
    bool updateIs = false;

    /// Returns at once. When the date arrives, the free-advert window is judged by it.
    void UpdateNetworkTime() { listenerTimeThread.Fetch(); }

    void OnUpdate() override;

private:
    NetworkDate listenerTimeThread;
};

}  // namespace quorix
