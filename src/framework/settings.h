#pragma once

#include <string>

#include "engine/platform/setting.h"

/// The settings behind the configured values of `ConstData`. Every default is local and harmless.
namespace quorix::settings {

extern Setting<std::string> releaseServer;
extern Setting<std::string> testServer;
extern Setting<std::string> serverPort;
extern Setting<std::string> webAddress;
extern Setting<std::string> timeService;
extern Setting<std::string> testAdSlot;

/// Points release and test builds alike at this game server.
void UseServer(const std::string& host, int port);

/// The address of `path` on the web host.
std::string WebUrl(const std::string& path);
/// The address that the public time service answers with "key=Unix seconds".
std::string TimeServiceUrl();

}  // namespace quorix::settings
