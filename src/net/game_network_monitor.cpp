/*
 * Watches the network and the shop's clock once a frame. It compares reachability with the last
 * known state, so one outage opens one notice, and adds up real time into whole seconds until the
 * shop's period is full.
 */
#include "net/game_network_monitor.h"

#include "data/rules/game_data.h"
#include "engine/scene/time.h"
#include "framework/my_tool.h"
#include "net/shop_signals.h"

namespace quorix {

QUORIX_COMPONENT(GameNetworkMonitor);

void GameNetworkMonitor::OnShow() {
    // Assuming a connection makes a show while offline count as a loss, which opens the notice at
    // once.
    curNetworkIsReachability = true;
    MonitoringNetwork();
}

void GameNetworkMonitor::OnUpdate() {
    MonitoringNetwork();
    UpdateLoseSeconds();
}

void GameNetworkMonitor::OnDestroy() {
    ShopSignals::startReset = false;
}

void GameNetworkMonitor::MonitoringNetwork() {
    const bool reachable = MyTool::IsNetworkReachability();
    if (reachable == curNetworkIsReachability) return;
    curNetworkIsReachability = reachable;
    if (!reachable) MyTool::OpenUIPanel(UIPanelName::networkTipPanel);
}

void GameNetworkMonitor::UpdateLoseSeconds() {
    if (!GameData::startRefreshShopTimer || GameData::loseSeconds >= ConstData::shopRefreshTimeDistance)
        return;
    timer += Time::RealDelta();
    if (timer + kTimeTolerance < timeCd) return;
    timer = 0;
    GameData::loseSeconds += 1;
    // True just on the tick that fills the period; from then on the check above returns early.
    ShopSignals::startReset = GameData::loseSeconds == ConstData::shopRefreshTimeDistance;
}

}  // namespace quorix
