/*
 * Turns each gRPC method of the Greeter service into a call of a GameCalls member and puts the
 * outcome into the reply. The handlers that QUORIX_RPC generates go through Handle, which runs the
 * optional interceptor around Serve, and Serve turns exceptions into a code and a text. A refused
 * or failed call therefore still ends with an OK gRPC status, and the client learns of it from
 * `ret`. The constructor returns with the port open; the destructor shuts the server down.
 */
#include "server/rpc_server.h"

#include <grpcpp/grpcpp.h>
#include <myrpc.grpc.pb.h>
#include <spdlog/spdlog.h>

#include <chrono>

#include "server/bad_request.h"
#include "server/game_calls.h"

namespace quorix::server {
namespace {

using Quorix::HelloReply;
using Quorix::HelloRequest;

constexpr char kSuccess[] = "0";
constexpr char kFailure[] = "1";
constexpr char kServerError[] = "2";

/// How long the calls under way may take to finish when the server stops.
constexpr std::chrono::seconds kStopGrace(1);
/// Idle handler threads to keep. With fewer, gRPC starts and ends a thread for most calls under load.
constexpr int kMaxIdleThreads = 64;
/// The game pings during a slow call, more often than gRPC tolerates by default.
constexpr int kMinPingIntervalMilliseconds = 10'000;

}  // namespace

class RpcServer::Service final : public Quorix::Greeter::Service {
public:
    Service(GameStore& store, const ServerOptions& options)
        : calls_(store, options.acceptWeChatLogins), interceptor_(options.interceptor) {}

// `call` need not carry the RPC's name: FindOtherEnemy is answered by FindEnemy, and Login by
// Unsupported. `#method` keeps the RPC's own name for the interceptor and the log.
#define QUORIX_RPC(method, call)                                                                         \
    grpc::Status method(grpc::ServerContext*, const HelloRequest* request, HelloReply* reply) override { \
        return Handle(#method, &GameCalls::call, *request, *reply);                                      \
    }
    QUORIX_RPC(WeiChatLogin, WeiChatLogin)
    QUORIX_RPC(GetUserInfo, GetUserInfo)
    QUORIX_RPC(SetUserInfo, SetUserInfo)
    QUORIX_RPC(Login, Unsupported)
    QUORIX_RPC(OperateMonsterData, OperateMonsterData)
    QUORIX_RPC(OperateShopData, OperateShopData)
    QUORIX_RPC(FindEnemy, FindEnemy)
    QUORIX_RPC(GetRankInfoByTime, GetRankInfoByTime)
    QUORIX_RPC(GetRankInfoByRank, GetRankInfoByRank)
    QUORIX_RPC(SetPKResult, SetPKResult)
    QUORIX_RPC(FindOtherEnemy, FindEnemy)
    QUORIX_RPC(KillOneCard, Unsupported)
    QUORIX_RPC(LoadingData, Unsupported)
#undef QUORIX_RPC

private:
    using Call = std::string (GameCalls::*)(const HelloRequest&);

    grpc::Status Handle(std::string_view method, Call call, const HelloRequest& request, HelloReply& reply) {
        const auto serve = [&] { Serve(method, call, request, reply); };
        if (!interceptor_) {
            serve();
        } else if (!interceptor_(method, request, reply, serve)) {
            // gRPC sends no reply message with a failed status. If the interceptor ran `serve`
            // before returning false, the game's work is done although the client sees a failure.
            return {grpc::StatusCode::UNAVAILABLE, "call dropped"};
        }
        return grpc::Status::OK;
    }

    void Serve(std::string_view method, Call call, const HelloRequest& request, HelloReply& reply) {
        try {
            reply.set_message((calls_.*call)(request));
            reply.set_ret(kSuccess);
        } catch (const BadRequest& refusal) {
            reply.set_message(refusal.what());
            reply.set_ret(kFailure);
        } catch (const std::exception& error) {
            // The exception's text stays in the log, and the client gets a fixed message. A
            // BadRequest differs: its text is meant for the client.
            spdlog::error("server: {} failed: {}", method, error.what());
            reply.set_message("server error");
            reply.set_ret(kServerError);
        }
    }

    // Shared by the handler threads, which gRPC may run at the same time.
    GameCalls calls_;
    Interceptor interceptor_;
};

RpcServer::RpcServer(GameStore& store, const ServerOptions& options)
    : service_(std::make_unique<Service>(store, options)) {
    const std::string address = HostAndPort(options.host, options.port);
    grpc::ServerBuilder builder;
    // By default gRPC shares an occupied port without a word.
    builder.AddChannelArgument(GRPC_ARG_ALLOW_REUSEPORT, 0);
    builder.AddChannelArgument(GRPC_ARG_HTTP2_MIN_RECV_PING_INTERVAL_WITHOUT_DATA_MS,
                               kMinPingIntervalMilliseconds);
    builder.SetSyncServerOption(grpc::ServerBuilder::MAX_POLLERS, kMaxIdleThreads);
    // BuildAndStart writes the port it bound into port_, so a requested port of 0 ends up as the
    // number the system picked.
    builder.AddListeningPort(address, grpc::InsecureServerCredentials(), &port_);
    // The builder takes a plain pointer, so the service must outlive the server. The member order
    // sees to it: server_ is declared later and destroyed first.
    builder.RegisterService(service_.get());
    server_ = builder.BuildAndStart();
    if (!server_) {
        throw std::runtime_error("cannot listen on " + address +
                                 ": the port is busy or the address is not ours");
    }
}

RpcServer::~RpcServer() {
    // Calls still running at the deadline are cancelled, but Shutdown also waits for their
    // handlers to return.
    server_->Shutdown(std::chrono::system_clock::now() + kStopGrace);
}

}  // namespace quorix::server
