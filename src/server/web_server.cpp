/*
 * Answers HTTP requests for a short greeting and the version document, and sets the Date header on
 * responses. The constructor checks the version file, sets routes and limits, and binds the port
 * before it starts the listener thread, so a failure is thrown while no listener is running. On
 * destruction the server is stopped first, then listener_, the last member, joins its thread
 * before server_ goes.
 */
#include "server/web_server.h"

#include <fmt/chrono.h>
#include <httplib.h>

#include <fstream>
#include <iterator>
#include <optional>

namespace quorix::server {
namespace {

constexpr char kVersionPathPattern[] = R"(/Version/QuorixVersion\.txt)";
constexpr char kCurrentVersionDocument[] =
    R"({"NeedMaintain":false,"MaintainTip":"","Version":")" QUORIX_VERSION
    R"(_Optional","Introduce":"","originList":[]})";
constexpr char kTextType[] = "text/plain; charset=utf-8";
constexpr int kInternalServerError = 500;
constexpr std::size_t kThreads = 4;
/// A silent client holds a thread, and the server's stop, for this long.
constexpr std::time_t kClientTimeoutSeconds = 1;

std::optional<std::string> VersionDocument(const std::string& file) {
    if (file.empty()) return kCurrentVersionDocument;
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(stream), {});
}

// A time of 0 gives "Thu, 01 Jan 1970 00:00:00 GMT".
std::string HttpDate(std::time_t time) {
    return fmt::format("{:%a, %d %b %Y %H:%M:%S} GMT", fmt::gmtime(time));
}

/// httplib's default options would share an occupied port without a word.
void ReuseAddressOnly(socket_t socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

}  // namespace

WebServer::WebServer(const ServerOptions& options) : server_(std::make_unique<httplib::Server>()) {
    // Read here only to fail early. Each request reads the file again, so an edit shows without a
    // restart, and a file that has since become unreadable gives status 500.
    if (!VersionDocument(options.versionFile)) {
        throw std::runtime_error("cannot read the version file " + options.versionFile);
    }
    server_->Get(
        "/", [](const auto&, httplib::Response& response) { response.set_content("Quorix\n", kTextType); });
    server_->Get(kVersionPathPattern, [file = options.versionFile](const auto&, httplib::Response& response) {
        if (const auto document = VersionDocument(file)) {
            response.set_content(*document, kTextType);
        } else {
            response.status = kInternalServerError;
        }
    });
    server_->set_post_routing_handler([clock = options.clock](const auto&, httplib::Response& response) {
        response.set_header("Date", HttpDate(clock ? clock() : std::time(nullptr)));
    });
    server_->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    // One request per connection, so that a client which keeps its connection open does not occupy
    // one of the four threads between requests.
    server_->set_keep_alive_max_count(1);
    server_->set_keep_alive_timeout(kClientTimeoutSeconds);
    server_->set_read_timeout(kClientTimeoutSeconds);
    server_->set_payload_max_length(0);
    Bind(options);

    listener_ = std::jthread([this] { server_->listen_after_bind(); });
    // A stop that comes before the listener runs would be lost.
    while (!server_->is_running()) std::this_thread::yield();
}

void WebServer::Bind(const ServerOptions& options) {
    server_->set_socket_options(ReuseAddressOnly);
    if (options.webPort == 0) {
        // A failure here gives a negative number, while a failed bind_to_port leaves port_ at its
        // initial 0. The one test below covers both.
        port_ = server_->bind_to_any_port(options.host.c_str());
    } else if (server_->bind_to_port(options.host.c_str(), options.webPort)) {
        port_ = options.webPort;
    }
    if (port_ <= 0) {
        throw std::runtime_error("cannot listen on " + HostAndPort(options.host, options.webPort) +
                                 ": the web port is busy or the address is not ours");
    }
}

WebServer::~WebServer() {
    // Makes listen_after_bind return; without it the join in the destructor of listener_ would
    // wait forever.
    server_->stop();
}

}  // namespace quorix::server
