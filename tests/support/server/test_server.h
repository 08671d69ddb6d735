/// The real server on free loopback ports over a temporary database, with calls that a test can watch,
/// hold and break.
#pragma once

#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "server/server_options.h"

namespace quorix {

enum class Fault {
    Refuse,      ///< Answers "1" and does nothing.
    Error,       ///< Answers "2" and does nothing.
    DropBefore,  ///< Fails in transport and does nothing.
    DropAfter,   ///< Does its work, commits it, and then fails in transport.
    Hold,        ///< Hangs until Mend, and is then served.
};

/// An empty field matches every call.
struct CallPattern {
    std::string method;
    /// The record's key. A card batch has that of its page, a shop batch "UserShopData".
    std::string key;
};

inline CallPattern Writes(std::string key = {}) {
    return {"SetUserInfo", std::move(key)};
}
inline CallPattern Reads(std::string key = {}) {
    return {"GetUserInfo", std::move(key)};
}

struct ServerCall {
    std::string method;
    std::string device;
    std::string key;
    std::string value;
};

class TestServer {
public:
    static constexpr int kAlways = -1;
    /// What the network clock says at first: 2026-03-10 12:00:00 GMT. It moves only when told to.
    static constexpr std::time_t kStartTime = 1'773'144'000;

    /// The ports, the clock and the interceptor of `options` are replaced, and so is a missing database.
    explicit TestServer(server::ServerOptions options = {});
    ~TestServer();

    int Port() const;
    /// Ends with "/".
    std::string WebUrl() const;

    /// These two bypass the protocol, and need a running server.
    std::optional<std::string> Stored(const std::string& device, const std::string& key) const;
    void Store(const std::string& device, const std::string& key, const std::string& text);

    /// Of the calls that match, the next `spared` are served and then `times` meet the fault.
    void Break(Fault fault, CallPattern pattern = {}, int times = kAlways, int spared = 0);
    /// Until Mend, the payload of each reply to a call that matches goes through `forge`, one at a time.
    void Forge(CallPattern pattern, std::function<std::string(const std::string&)> forge);
    /// Ends all faults and lets the held calls go on.
    void Mend();
    int HeldCalls() const;
    /// Throws when no call arrives to be held.
    void WaitUntilHeld() const;

    /// In the order of arrival, broken ones included.
    std::vector<ServerCall> Calls(const CallPattern& pattern = {}) const;
    void ForgetCalls();

    /// Connections are refused until Start, which opens the same database on the same ports.
    void Stop();
    void Start();

    void AdvanceClock(std::time_t seconds);
    /// Restarts the server.
    void SetVersionDocument(const std::string& text);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace quorix
