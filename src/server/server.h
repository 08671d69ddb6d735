/// The development server: the game's protocol and the web port over one database. It serves on threads
/// of its own from construction to destruction, alone in quorix-server or inside the game.
#pragma once

#include <memory>
#include <string>

#include "server/server_options.h"

namespace quorix::server {

class GameStore;
class RpcServer;
class WebServer;

class Server {
public:
    /// Throws std::runtime_error with a message for the user: a busy port, a file that cannot be used.
    explicit Server(const ServerOptions& options);
    ~Server();

    int Port() const;
    int WebPort() const;
    /// Ends with "/".
    std::string WebUrl() const;
    GameStore& Store() { return *store_; }

private:
    std::string host_;
    std::unique_ptr<GameStore> store_;
    std::unique_ptr<RpcServer> rpc_;
    std::unique_ptr<WebServer> web_;
};

}  // namespace quorix::server
