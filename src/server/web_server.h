/// Serves the version document, and a Date header for the network clock, from construction to destruction.
#pragma once

#include <memory>
#include <thread>

#include "server/server_options.h"

namespace httplib {
class Server;
}

namespace quorix::server {

class WebServer {
public:
    /// Throws std::runtime_error when it cannot listen or cannot read the version file.
    explicit WebServer(const ServerOptions& options);
    ~WebServer();

    int Port() const { return port_; }

private:
    void Bind(const ServerOptions& options);

    int port_ = 0;
    std::unique_ptr<httplib::Server> server_;
    std::jthread listener_;
};

}  // namespace quorix::server
