#pragma once

#include "framework/widgets/waiting_notice.h"

namespace quorix {

class Button;

/// Covers the game when the connection is lost. Once confirmed, it closes itself when the network is back.
class NetworkTipPanel : public WaitingNotice {
public:
    NetworkTipPanel() : WaitingNotice("网络正在重连") {}

    void Bind(Fields& fields) override;
    void OnCreate() override { AddOnClickEvents(); }
    void OnShow() override;
    void OnUpdate() override;

    void ConfirmReconnectionNetwork();

    Handle<Button> confirmBtn;
    Handle<Text> btnTip;

private:
    void AddOnClickEvents();
    void SetReconnecting(bool reconnecting);

    bool confirmIsReconnection = false;
    /// Real seconds since the confirmation, and how many must pass before the notice may close.
    float reconnectionTimer = 0;
    float reconnectionTimeDis = 3;
};

}  // namespace quorix
