/// What the advertising and install-tracking services are told about the operator's accounts.
#pragma once

#include <string>

namespace quorix {

/// The first three are settings, whose defaults belong to no account.
struct SdkConstDefine {
    static const std::string& TestSlotId;
    static const std::string& APPKEY;
    static const std::string& CHANNELID;
    static constexpr const char* EVENT_UPDATE_SHOP = "event_1";
};

}  // namespace quorix
