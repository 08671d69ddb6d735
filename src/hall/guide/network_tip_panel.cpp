/*
 * Waits for the player's confirmation, then for the network, and closes itself. OnShow resets the
 * state and the timer, so an earlier wait does not count. ConfirmReconnectionNetwork swaps the
 * button for the moving dots, and from then on OnUpdate counts the seconds.
 */
#include "hall/guide/network_tip_panel.h"

#include "data/rules/game_data.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/my_tool.h"

namespace quorix {

QUORIX_COMPONENT(NetworkTipPanel);

void NetworkTipPanel::Bind(Fields& fields) {
    WaitingNotice::Bind(fields);
    QUORIX_FIELDS(fields, confirmBtn, btnTip);
}

void NetworkTipPanel::AddOnClickEvents() {
    confirmBtn->onClick.Add(this, &NetworkTipPanel::ConfirmReconnectionNetwork);
}

void NetworkTipPanel::OnShow() {
    StartPulse({1, 1, 0});
    SetReconnecting(false);
    reconnectionTimer = 0;
}

void NetworkTipPanel::ConfirmReconnectionNetwork() {
    SetReconnecting(true);
    s = ".";
    StartDots();
}

void NetworkTipPanel::SetReconnecting(bool reconnecting) {
    confirmIsReconnection = reconnecting;
    confirmBtn->Owner()->SetActive(!reconnecting);
    btnTip->Owner()->SetActive(!reconnecting);
    networkTipInfo->Owner()->SetActive(reconnecting);
}

void NetworkTipPanel::OnUpdate() {
    if (!confirmIsReconnection) return;
    reconnectionTimer += Time::RealDelta();
    // Both conditions must hold. With the limit of 3 seconds, a network back after 1 second closes
    // the notice at 3, and one back after 10 closes it at 10.
    if (reconnectionTimer < reconnectionTimeDis || !MyTool::IsNetworkReachability()) return;
    MyTool::CloseUIPanel(UIPanelName::networkTipPanel);
    GameData::SaveUserGoldNum();
}

}  // namespace quorix
