#include "net/client/server_channel.h"

#include <grpcpp/grpcpp.h>
#include <myrpc.grpc.pb.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "net/client/worker.h"

namespace quorix {
namespace {

using Stub = Quorix::Greeter::Stub;

constexpr std::chrono::milliseconds kReconnectWait(200);
/// Calls have no deadline and saves wait for each other, so a dead connection must be noticed by pings.
constexpr int kKeepaliveMilliseconds = 20'000;

struct Connection {
    std::shared_ptr<grpc::Channel> channel;
    std::unique_ptr<Stub> client;
};

std::mutex connectionMutex;
std::shared_ptr<const Connection> connection;

std::shared_ptr<const Connection> CurrentConnection() {
    const std::scoped_lock lock(connectionMutex);
    return connection;
}

void SetConnection(std::shared_ptr<const Connection> next) {
    const std::scoped_lock lock(connectionMutex);
    connection = std::move(next);
}

auto StubMethod(ServerMethod method) -> decltype(&Stub::GetUserInfo) {
    switch (method) {
        case ServerMethod::WeiChatLogin: return &Stub::WeiChatLogin;
        case ServerMethod::GetUserInfo: return &Stub::GetUserInfo;
        case ServerMethod::SetUserInfo: return &Stub::SetUserInfo;
        case ServerMethod::OperateMonsterData: return &Stub::OperateMonsterData;
        case ServerMethod::OperateShopData: return &Stub::OperateShopData;
        case ServerMethod::FindEnemy: return &Stub::FindEnemy;
        case ServerMethod::FindOtherEnemy: return &Stub::FindOtherEnemy;
        case ServerMethod::GetRankInfoByTime: return &Stub::GetRankInfoByTime;
        case ServerMethod::GetRankInfoByRank: return &Stub::GetRankInfoByRank;
        case ServerMethod::SetPKResult: return &Stub::SetPKResult;
    }
    throw std::invalid_argument("unknown server method");
}

/// Left alone, a channel that has failed goes on failing its calls for many seconds after the server is
/// back, which is longer than the game waits for its saves when it quits.
void ReconnectIfFailed(grpc::Channel& channel) {
    if (channel.GetState(/*try_to_connect=*/false) != GRPC_CHANNEL_TRANSIENT_FAILURE) return;
    grpc::experimental::ChannelResetConnectionBackoff(&channel);
    channel.WaitForConnected(std::chrono::system_clock::now() + kReconnectWait);
}

}  // namespace

void ServerChannel::Open(const std::string& host, const std::string& port) {
    grpc::ChannelArguments arguments;
    // A proxy from the environment cannot reach a server on this machine.
    arguments.SetInt(GRPC_ARG_ENABLE_HTTP_PROXY, 0);
    arguments.SetInt(GRPC_ARG_KEEPALIVE_TIME_MS, kKeepaliveMilliseconds);
    auto channel =
        grpc::CreateCustomChannel(host + ":" + port, grpc::InsecureChannelCredentials(), arguments);
    SetConnection(std::make_shared<Connection>(Connection{channel, Quorix::Greeter::NewStub(channel)}));
}

void ServerChannel::Close() {
    SetConnection(nullptr);
}

bool ServerChannel::IsOpen() {
    return CurrentConnection() != nullptr;
}

ServerReply ServerChannel::Call(ServerMethod method, const Quorix::HelloRequest& request) {
    const auto current = CurrentConnection();
    if (!current) return {.message = "no channel"};
    if (Worker::IsAborted()) return {.message = "aborted"};
    ReconnectIfFailed(*current->channel);

    grpc::ClientContext context;
    const std::stop_callback cancel(Worker::StopToken(), [&context] { context.TryCancel(); });
    Quorix::HelloReply reply;
    const grpc::Status status = (*current->client.*StubMethod(method))(&context, request, &reply);
    if (!status.ok()) return {.message = status.error_message()};
    return {.answered = true, .ret = reply.ret(), .message = std::move(*reply.mutable_message())};
}

}  // namespace quorix
