/*
 * Decides which game server this run talks to. An address from `--server` is applied first, then
 * the settings are asked whether they name a server; if not, one is started in this process and
 * the settings are pointed at it.
 */
#include "app/game_server.h"

#include <fmt/core.h>

#include <optional>

#include "engine/core/resources.h"
#include "engine/core/text.h"
#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "engine/platform/url.h"
#include "framework/const_data.h"
#include "framework/settings.h"
#include "server/server.h"

namespace quorix {

namespace {

struct Address {
    /// An IPv6 address keeps its brackets.
    std::string host;
    // Empty when the text names no port; the caller then chooses one.
    std::optional<int> port;
};

std::optional<Address> ParseAddress(const std::string& text) {
    // A well-formed web address has checked the host's characters and the port's range.
    if (text.find_first_of("/@?#") != std::string::npos || !IsWebUrl("http://" + text)) return std::nullopt;
    const size_t colon = text.rfind(':');
    // The last colon belongs to the host if a bracket ends the text: "[::1]" has no port, while
    // "[::1]:80" splits into "[::1]" and 80.
    if (colon == std::string::npos || text.ends_with(']')) return Address{text};
    const int port = TryParseInt(text.substr(colon + 1)).value_or(0);
    if (port <= 0) return std::nullopt;
    return Address{text.substr(0, colon), port};
}

std::string CheckAddress(const std::string& text) {
    return ParseAddress(text) ? "" : "must be HOST or HOST:PORT, with a port from 1 to 65535";
}

bool NamesAServer() {
    // Only the host setting for the current mode counts, but a given port is enough by itself.
    const auto& host = ConstData::IsTest ? settings::testServer : settings::releaseServer;
    return host.IsGiven() || settings::serverPort.IsGiven();
}

void UseWebHostUnlessGiven(const std::string& url) {
    if (!settings::webAddress.IsGiven()) settings::webAddress.Set(url);
}

std::unique_ptr<server::Server> HostOwnServer() {
    const server::ServerOptions options{.databaseFile = Application::DataFolder() + "/server.db",
                                        .rivalsFile = Resources::FullPath(server::kRivalsAsset)};
    // The server has to exist before its ports can be read, since it takes free ones. The caller
    // owns it, and it goes away with the returned pointer.
    auto hosted = std::make_unique<server::Server>(options);
    settings::UseServer(options.host, hosted->Port());
    UseWebHostUnlessGiven(hosted->WebUrl());
    return hosted;
}

}  // namespace

Setting<std::string> serverAddress{"server", "", "HOST[:PORT] of a game server to use in place of our own",
                                   CheckAddress};

std::unique_ptr<server::Server> ChooseGameServer() {
    if (serverAddress.IsGiven()) {
        const Address address = ParseAddress(serverAddress.Get()).value();
        // The fallback is evaluated even when the address has a port, so `CurServerPort` must
        // always hold a number.
        settings::UseServer(address.host, address.port.value_or(std::stoi(ConstData::CurServerPort)));
    }
    if (!NamesAServer()) return HostOwnServer();

    Device::SetServerHost(ConstData::CurEsc());
    // The web address is assumed to be on the same host at the default port, unless the user gave
    // another.
    UseWebHostUnlessGiven(fmt::format("http://{}:{}", ConstData::CurEsc(), server::kDefaultWebPort));
    return nullptr;
}

}  // namespace quorix
