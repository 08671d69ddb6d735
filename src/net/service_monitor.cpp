#include "net/service_monitor.h"

#include "engine/scene/time.h"
#include "framework/my_tool.h"
#include "net/client/greeter_client.h"
#include "net/client/save_queue.h"

namespace quorix {

QUORIX_COMPONENT(ServiceMonitor);

void ServiceMonitor::OnUpdate() {
    RepeatFailedSaves();
    ListenerServiceState();
}

void ServiceMonitor::RepeatFailedSaves() {
    secondsSinceAttempt_ = SaveQueue::HasFailures() ? secondsSinceAttempt_ + Time::RealDelta() : 0;
    if (secondsSinceAttempt_ + kTimeTolerance < kRepeatInterval) return;
    secondsSinceAttempt_ = 0;
    SaveQueue::RepeatFailed();
}

void ServiceMonitor::ListenerServiceState() {
    const bool unconfirmed = SaveQueue::HasFailures() || !SaveQueue::IsIdle();
    secondsUnconfirmed_ = unconfirmed ? secondsUnconfirmed_ + Time::RealDelta() : 0;
    // The count misses a server that refuses or hangs, and every outage after the first.
    const bool alarmed = (serviceState && serviceSaveDataFailTimes >= serviceSaveDataFailMaxTimes) ||
                         secondsUnconfirmed_ >= kLongestSilence;
    // The overlay's layer is in front of the server-error dialog, whose button would be out of reach.
    const bool wanted = unconfirmed && !GreeterClient::tipQitIs;
    if (overlayIsOpen_ && !wanted) {
        overlayIsOpen_ = false;
        MyTool::CloseUIPanel(UIPanelName::loadingPanel);
    } else if (!overlayIsOpen_ && wanted && alarmed && MyTool::IsNetworkReachability()) {
        serviceState = false;
        overlayIsOpen_ = true;
        MyTool::OpenUIPanel(UIPanelName::loadingPanel);
    }
}

}  // namespace quorix
