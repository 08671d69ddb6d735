#include <fmt/core.h>
#include <grpcpp/grpcpp.h>
#include <myrpc.grpc.pb.h>

#include <atomic>
#include <chrono>
#include <list>
#include <mutex>
#include <thread>

#include "figure.h"
#include "server/game_store.h"
#include "server/server.h"
#include "support/server/raw_client.h"
#include "support/temp_folder.h"

namespace quorix {
namespace {

constexpr int kClients = 64;
constexpr int kPlayers = 100'000;
/// About the size of a profile.
constexpr std::size_t kRecordBytes = 700;

/// The floor to compare with: gRPC and one durable upsert, with no check and nothing else.
class BareServer : public Quorix::Greeter::Service {
public:
    explicit BareServer(const std::string& file) : database_(file) {
        database_.RunScript(
            "CREATE TABLE records (device TEXT, key TEXT, value TEXT, PRIMARY KEY (device, key))");
        grpc::ServerBuilder builder;
        builder.AddListeningPort("127.0.0.1:0", grpc::InsecureServerCredentials(), &port_);
        server_ = builder.RegisterService(this).BuildAndStart();
    }

    int Port() const { return port_; }

    grpc::Status SetUserInfo(grpc::ServerContext*, const Quorix::HelloRequest* request,
                             Quorix::HelloReply* reply) override {
        const std::scoped_lock lock(mutex_);
        database_.Execute(
            "INSERT INTO records VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET value = excluded.value",
            request->weichatcode(), request->keystr(), request->setvalue());
        reply->set_ret("0");
        return grpc::Status::OK;
    }

private:
    std::mutex mutex_;
    server::Database database_;
    int port_ = 0;
    std::unique_ptr<grpc::Server> server_;
};

/// Every write has a new text, because SQLite does not touch the disk for an unchanged one.
double ConfirmedWritesPerSecond(int port, std::chrono::duration<double> length) {
    static std::atomic<int> serial = 0;
    std::atomic<int> confirmed = 0;
    const auto start = std::chrono::steady_clock::now();
    {
        std::list<std::jthread> clients;
        for (int i = 0; i < kClients; ++i) {
            clients.emplace_back([&, device = std::to_string(i)] {
                RawClient client(port);
                while (std::chrono::steady_clock::now() - start < length) {
                    const std::string text = fmt::format("{:{}}", ++serial, kRecordBytes);
                    if (client.Set(device, "UserData", text).ret() == "0") ++confirmed;
                }
            });
        }
    }
    return confirmed / std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// The two take turns, so that other load on the machine falls on both.
void ServerWrites(benchmark::State& state) {
    const int rounds = IsQuickRun() ? 2 : 6;
    const std::chrono::milliseconds roundLength(500);
    const TempFolder folder;
    const BareServer bare(folder.File("bare.db"));
    const server::Server real({.databaseFile = folder.File("real.db")});
    for (auto _ : state) {
        double bareRate = 0, realRate = 0;
        for (int round = 0; round < rounds; ++round) {
            bareRate += ConfirmedWritesPerSecond(bare.Port(), roundLength);
            realRate += ConfirmedWritesPerSecond(real.Port(), roundLength);
        }
        SetFigure(state, 100 * realRate / bareRate);
    }
}
QUORIX_FIGURE(ServerWrites, "Server writes with 64 clients, against bare durable upserts", AtLeast(80, "%"))
    ->Iterations(1);

std::string PlayerName(int number) {
    return fmt::format("player-{}", number % kPlayers);
}

std::vector<server::Rival> ManyPlayers() {
    constexpr int kLevels = 60, kScoreSpread = 1500;
    const std::string padding(kRecordBytes / 2, 'x');
    std::vector<server::Rival> players;
    for (int i = 0; i < kPlayers; ++i) {
        const std::string card = fmt::format(R"({{"MID":1,"LV":{},"rest":"{}"}})", 1 + i % kLevels, padding);
        players.push_back({.device = PlayerName(i),
                           .profileText = fmt::format(R"({{"rest":"{0}{0}"}})", padding),
                           .teamText = fmt::format(R"({{"TeamData":[{0},{0},{0},{0},{0},{0}]}})", card),
                           .score = server::kStartScore + i % kScoreSpread});
    }
    return players;
}

/// Built once, because filling it takes far longer than measuring.
int CrowdedServerPort() {
    static const TempFolder folder;
    static const server::Server crowded = [] {
        std::ignore = server::GameStore(folder.File("crowded.db"), ManyPlayers);
        return server::Server({.databaseFile = folder.File("crowded.db")});
    }();
    return crowded.Port();
}

/// Asks about a different player, and a different page, each time.
void MeasureCall(benchmark::State& state, const char* method) {
    constexpr int kStride = 7919, kPageSize = 7;
    RawClient client(CrowdedServerPort());
    int player = 0;
    for (auto _ : state) {
        player = (player + kStride) % kPlayers;
        const RawClient::Fields request = {{"WeiChatCode", PlayerName(player)},
                                           {"rank1", std::to_string(player + 1)},
                                           {"rank2", std::to_string(player + kPageSize)}};
        if (client.Call(method, request).ret() != "0") state.SkipWithError("the call failed");
    }
}

void RankingPage(benchmark::State& state) {
    MeasureCall(state, "GetRankInfoByRank");
}
QUORIX_FIGURE(RankingPage, "A ranking page among 100,000 players", AtMost(5, "ms"));

void OpponentMatch(benchmark::State& state) {
    MeasureCall(state, "FindEnemy");
}
QUORIX_FIGURE(OpponentMatch, "Finding an opponent among 100,000 players", AtMost(5, "ms"));

}  // namespace
}  // namespace quorix
