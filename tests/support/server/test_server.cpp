/*
 * Runs the real server inside the test and hands it an interceptor that records a call, may hold
 * or fail it, and may rewrite its reply. Server threads enter through Intercept while the test
 * thread sets faults and reads the records, so one mutex in State guards all they share except the
 * clock, which is atomic. The first start takes free ports, which are then kept in the options so
 * that each later Start opens the same ones. Held calls wait inside the server, so Mend must run
 * before the server is destroyed.
 */
#include "support/server/test_server.h"

#include <myrpc.pb.h>
#include <netinet/in.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <fstream>
#include <list>
#include <mutex>

#include "server/game_store.h"
#include "server/server.h"
#include "support/temp_folder.h"

namespace quorix {
namespace {

/// Only ever reached by a test that is failing.
constexpr std::chrono::seconds kPatience(60);

/// Keeps tests that run in parallel from being given a stopped server's port. It does not listen.
class PortReservation {
public:
    explicit PortReservation(int port) : socket_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        const int on = 1;
        // Start opens the new server while this socket still has the port. Linux lets two sockets
        // share a port when both set this option and neither listens. The option also gets the
        // bind past old connections in TIME_WAIT.
        setsockopt(socket_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        const sockaddr_in address{.sin_family = AF_INET,
                                  .sin_port = htons(static_cast<uint16_t>(port)),
                                  .sin_addr = {htonl(INADDR_LOOPBACK)}};
        // A failure is let pass: the object then reserves nothing.
        std::ignore = bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    }
    // A copy would close the same descriptor twice.
    PortReservation(const PortReservation&) = delete;
    PortReservation& operator=(const PortReservation&) = delete;
    ~PortReservation() { close(socket_); }

private:
    int socket_;
};

// With 2 in `timesLeft` and 1 in `sparedLeft`, the first matching call is served, the next two
// meet the fault, and the fourth is served again. A spent entry stays in the list with 0 left and
// is passed over; kAlways is never counted down.
struct Breakage {
    Fault fault;
    CallPattern pattern;
    int timesLeft;
    int sparedLeft;
};

struct Forgery {
    CallPattern pattern;
    std::function<std::string(const std::string&)> forge;
};

// Batch calls carry their record elsewhere, so their key is put together here: an `idx` of "3"
// gives "UserMonsterData3". SetPKResult has its value in `result`.
ServerCall Describe(std::string_view method, const Quorix::HelloRequest& request) {
    ServerCall call{std::string(method), request.weichatcode(), request.keystr(), request.setvalue()};
    if (method == "OperateMonsterData") call.key = "UserMonsterData" + request.idx();
    if (method == "OperateShopData") call.key = "UserShopData";
    if (method == "SetPKResult") call.value = request.result();
    return call;
}

// Compares whole strings, so the key "UserMonsterData" does not match a call for
// "UserMonsterData3".
bool Matches(const CallPattern& pattern, const ServerCall& call) {
    return (pattern.method.empty() || pattern.method == call.method) &&
           (pattern.key.empty() || pattern.key == call.key);
}

}  // namespace

struct TestServer::State {
    /// Notes the call and, for a hold, returns only once it is over.
    std::optional<Fault> Admit(const ServerCall& call) {
        std::unique_lock lock(mutex);
        // Noted before any fault is looked up, so that refused, dropped and held calls are on
        // record too.
        calls.push_back(call);
        // The first entry that matches and is not spent decides alone. While it still spares
        // calls, a later entry for the same call is neither applied nor counted down.
        const auto breakage = std::ranges::find_if(breakages, [&call](const Breakage& candidate) {
            return candidate.timesLeft != 0 && Matches(candidate.pattern, call);
        });
        if (breakage == breakages.end()) return std::nullopt;
        if (breakage->sparedLeft > 0) {
            --breakage->sparedLeft;
            return std::nullopt;
        }
        if (breakage->timesLeft != kAlways) --breakage->timesLeft;
        if (breakage->fault != Fault::Hold) return breakage->fault;

        ++heldCalls;
        changed.notify_all();
        // The wait gives up the mutex, so other calls and Mend can proceed. Comparing counts
        // rather than testing a flag frees this call even if a new hold is set right after Mend.
        // `breakage` must not be used from here on, as Mend empties the vector it points into.
        changed.wait(lock, [this, heldSince = mendCount] { return mendCount != heldSince; });
        return std::nullopt;
    }

    bool Intercept(const ServerCall& call, Quorix::HelloReply& reply, const std::function<void()>& serve) {
        const std::optional<Fault> fault = Admit(call);
        // Runs without the mutex, so calls can be served side by side. A hold that is over comes
        // back as no fault and is served here.
        if (!fault || fault == Fault::DropAfter) serve();
        if (fault == Fault::Refuse) reply.set_ret("1");
        if (fault == Fault::Error) reply.set_ret("2");

        // The lock covers the forging too, so a `forge` that calls back into a TestServer method
        // which takes this mutex would deadlock. Several matching forgeries apply in the order
        // they were added, each to the result of the one before.
        const std::scoped_lock lock(mutex);
        for (const Forgery& forgery : forgeries) {
            if (Matches(forgery.pattern, call)) reply.set_message(forgery.forge(reply.message()));
        }
        return fault != Fault::DropBefore && fault != Fault::DropAfter;
    }

    // Between Stop and Start there is no server, and this turns that into a clear error instead of
    // a null dereference.
    server::Server& Running() const {
        if (!server) throw std::logic_error("the test server is stopped");
        return *server;
    }

    TempFolder folder;
    server::ServerOptions options;
    std::atomic<std::time_t> now = kStartTime;

    std::mutex mutex;
    std::condition_variable changed;
    std::vector<ServerCall> calls;
    std::vector<Breakage> breakages;
    std::vector<Forgery> forgeries;
    int heldCalls = 0;
    int mendCount = 0;

    std::string webUrl;
    // A list builds its elements in place and never moves them, as the deleted copy constructor
    // demands.
    std::list<PortReservation> reservations;
    // Declared last to be destroyed first, while the folder, the mutex and the records that its
    // calls use still exist.
    std::unique_ptr<server::Server> server;
};

TestServer::TestServer(server::ServerOptions options) : state_(std::make_unique<State>()) {
    State* const state = state_.get();
    if (options.databaseFile.empty()) options.databaseFile = state->folder.File("server.db");
    // Port 0 asks the system for any free port.
    options.port = options.webPort = 0;
    options.clock = [state] { return state->now.load(); };
    options.interceptor = [state](auto method, const auto& request, auto& reply, const auto& serve) {
        return state->Intercept(Describe(method, request), reply, serve);
    };
    state->options = std::move(options);
    Start();
    // From here on the options name real ports, so a restart does not pick new ones.
    state->options.port = state->server->Port();
    state->options.webPort = state->server->WebPort();
    state->webUrl = state->server->WebUrl();
}

TestServer::~TestServer() {
    Mend();
}

int TestServer::Port() const {
    return state_->options.port;
}

std::string TestServer::WebUrl() const {
    return state_->webUrl;
}

std::optional<std::string> TestServer::Stored(const std::string& device, const std::string& key) const {
    return state_->Running().Store().Read(device, key);
}

void TestServer::Store(const std::string& device, const std::string& key, const std::string& text) {
    state_->Running().Store().Write(device, key, text);
}

void TestServer::Break(Fault fault, CallPattern pattern, int times, int spared) {
    const std::scoped_lock lock(state_->mutex);
    state_->breakages.push_back({fault, std::move(pattern), times, spared});
}

void TestServer::Forge(CallPattern pattern, std::function<std::string(const std::string&)> forge) {
    const std::scoped_lock lock(state_->mutex);
    state_->forgeries.push_back({std::move(pattern), std::move(forge)});
}

void TestServer::Mend() {
    const std::scoped_lock lock(state_->mutex);
    state_->breakages.clear();
    state_->forgeries.clear();
    state_->heldCalls = 0;
    // A held call waits for this number to change, so clearing the faults alone would not wake it.
    ++state_->mendCount;
    state_->changed.notify_all();
}

int TestServer::HeldCalls() const {
    const std::scoped_lock lock(state_->mutex);
    return state_->heldCalls;
}

void TestServer::WaitUntilHeld() const {
    std::unique_lock lock(state_->mutex);
    if (!state_->changed.wait_for(lock, kPatience, [this] { return state_->heldCalls > 0; })) {
        throw std::runtime_error("no call came to be held");
    }
}

std::vector<ServerCall> TestServer::Calls(const CallPattern& pattern) const {
    const std::scoped_lock lock(state_->mutex);
    std::vector<ServerCall> calls = state_->calls;
    std::erase_if(calls, [&pattern](const ServerCall& call) { return !Matches(pattern, call); });
    return calls;
}

void TestServer::ForgetCalls() {
    const std::scoped_lock lock(state_->mutex);
    state_->calls.clear();
}

// Mend goes first because a held call would keep a server thread busy. It also drops all faults
// and forgeries, which a test must set again after a restart; the recorded calls stay. The ports
// can be reserved only once the server has let go of them.
void TestServer::Stop() {
    Mend();
    state_->server.reset();
    state_->reservations.emplace_back(state_->options.port);
    state_->reservations.emplace_back(state_->options.webPort);
}

void TestServer::Start() {
    // Opened before the reservations go, so that there is no moment at which another process could
    // take the ports.
    state_->server = std::make_unique<server::Server>(state_->options);
    state_->reservations.clear();
}

void TestServer::AdvanceClock(std::time_t seconds) {
    state_->now += seconds;
}

void TestServer::SetVersionDocument(const std::string& text) {
    Stop();
    state_->options.versionFile = state_->folder.File("version.txt");
    // The temporary stream closes at the end of this statement, so the text is on file before the
    // server starts.
    std::ofstream(state_->options.versionFile) << text;
    Start();
}

}  // namespace quorix
