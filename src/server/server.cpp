/*
 * Assembles the development server from a store and two network servers, and reports the ports
 * they got. The store is opened first because the RPC server works on it by reference. Destruction
 * runs in reverse, so both servers are gone before the store is.
 */
#include "server/server.h"

#include <stdexcept>

#include "server/game_store.h"
#include "server/rpc_server.h"
#include "server/web_server.h"

namespace quorix::server {
namespace {

std::unique_ptr<GameStore> OpenStore(const ServerOptions& options) {
    // Handed over as a function, so the file is read only if the store calls it.
    const auto rivals = [&options] {
        return options.rivalsFile.empty() ? std::vector<Rival>() : ReadRivals(options.rivalsFile);
    };
    try {
        return std::make_unique<GameStore>(options.databaseFile, rivals);
    } catch (const std::exception& error) {
        throw std::runtime_error("cannot open the database " + options.databaseFile + ": " + error.what());
    }
}

}  // namespace

Server::Server(const ServerOptions& options)
    : host_(options.host),
      store_(OpenStore(options)),
      rpc_(std::make_unique<RpcServer>(*store_, options)),
      web_(std::make_unique<WebServer>(options)) {}

Server::~Server() = default;

int Server::Port() const {
    return rpc_->Port();
}

int Server::WebPort() const {
    return web_->Port();
}

std::string Server::WebUrl() const {
    return "http://" + HostAndPort(host_, WebPort()) + "/";
}

}  // namespace quorix::server
