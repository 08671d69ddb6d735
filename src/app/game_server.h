#pragma once

#include <memory>

#include "engine/platform/setting.h"

namespace quorix {

namespace server {
class Server;
}

/// `--server HOST[:PORT]`
extern Setting<std::string> serverAddress;

/// Points the game at the server that the settings name. If they name none, it starts one in this process,
/// on free loopback ports and with its database in the data folder; that one must outlive the world.
/// Throws std::runtime_error when it cannot.
std::unique_ptr<server::Server> ChooseGameServer();

}  // namespace quorix
