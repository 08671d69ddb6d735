/// How a development server is set up.
#pragma once

#include <ctime>
#include <functional>
#include <string>
#include <string_view>

namespace Quorix {
class HelloRequest;
class HelloReply;
}  // namespace Quorix

namespace quorix::server {

inline constexpr int kDefaultPort = 50052;
inline constexpr int kDefaultWebPort = 50080;
/// Where the content build puts the practice rivals, in the assets folder.
inline constexpr char kRivalsAsset[] = "Data/Rivals.json";

/// Stands around each call. `serve` does the call's work and fills the reply; returning false makes the
/// call fail in transport. Tests use it to watch, delay and break calls.
using Interceptor = std::function<bool(std::string_view method, const Quorix::HelloRequest& request,
                                       Quorix::HelloReply& reply, const std::function<void()>& serve)>;

struct ServerOptions {
    /// ":memory:" keeps nothing.
    std::string databaseFile;
    /// The practice rivals for a new database; empty for none.
    std::string rivalsFile;
    /// Served as the version document, read at each request; empty for one that announces nothing.
    std::string versionFile;
    std::string host = "127.0.0.1";
    /// 0 picks a free port.
    int port = 0;
    int webPort = 0;

    /// There is no provider to check a token with, so only tests turn this on.
    bool acceptWeChatLogins = false;
    /// The time of the Date header; the system's when empty.
    std::function<std::time_t()> clock;
    Interceptor interceptor;
};

/// "host:port", with the brackets that an IPv6 address needs.
inline std::string HostAndPort(const std::string& host, int port) {
    const bool isIpv6 = host.find(':') != std::string::npos;
    return (isIpv6 ? "[" + host + "]" : host) + ":" + std::to_string(port);
}

}  // namespace quorix::server
