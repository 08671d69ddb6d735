/// Opens the network notice each time the connection is lost, and counts the seconds of the shop's period.
#pragma once

#include "engine/scene/component.h"

namespace quorix {

class GameNetworkMonitor : public Component {
public:
    void MonitoringNetwork();
    void UpdateLoseSeconds();

    void OnShow() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    static constexpr float timeCd = 1;

    bool curNetworkIsReachability = true;
    float timer = 0;
};

}  // namespace quorix
