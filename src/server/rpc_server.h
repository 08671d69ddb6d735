/// Serves the game's protocol over gRPC from construction to destruction.
#pragma once

#include <memory>

#include "server/server_options.h"

namespace grpc {
class Server;
}

namespace quorix::server {

class GameStore;

class RpcServer {
public:
    /// Throws std::runtime_error when it cannot listen.
    RpcServer(GameStore& store, const ServerOptions& options);
    ~RpcServer();

    int Port() const { return port_; }

private:
    class Service;

    int port_ = 0;
    std::unique_ptr<Service> service_;
    std::unique_ptr<grpc::Server> server_;
};

}  // namespace quorix::server
