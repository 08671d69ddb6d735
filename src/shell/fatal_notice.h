/// The dialogs with which the start-up road can end. Their one button quits the application.
#pragma once

#include <string>

#include "framework/messages/message_factory.h"
#include "framework/my_tool.h"

namespace quorix {

inline void ShowFatalNotice(const std::string& content) {
    MessageFactory::CreateDilaog(content, "提示", DialogResult::Confirm, MyTool::QuitProcedure);
}

inline void ShowNetworkFailure() {
    ShowFatalNotice("网络异常，请重启游戏试试！");
}

/// False, after showing the failure, when there is no network.
inline bool RequireNetwork() {
    const bool reachable = NetworkTool::Instance().IsNetworkReachability();
    if (!reachable) ShowNetworkFailure();
    return reachable;
}

}  // namespace quorix
