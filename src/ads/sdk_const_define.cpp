/*
 * Defines the account settings of the install-tracking service and binds the shared constants to
 * them.
 */
#include "ads/sdk_const_define.h"

#include "framework/settings.h"

namespace quorix {

namespace {

Setting<std::string> trackingKey{"tracking-key", "00000000000000000000000000000000",
                                 "Application key of the install-tracking service"};
Setting<std::string> trackingChannel{"tracking-channel", "default",
                                     "Channel of the install-tracking service"};

}  // namespace

// The two tracking settings must stay above these lines, because variables in one source file are
// initialized in the order of their definition.
const std::string& SdkConstDefine::TestSlotId = settings::testAdSlot.Get();
const std::string& SdkConstDefine::APPKEY = trackingKey.Get();
const std::string& SdkConstDefine::CHANNELID = trackingChannel.Get();

}  // namespace quorix
