#include <fmt/core.h>
#include <grpcpp/grpcpp.h>
#include <myrpc.grpc.pb.h>

#include <atomic>
#include <list>
#include <mutex>
#include <thread>

#include "figure.h"
#include "measures.h"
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
double ConfirmedWritesPerSecond(int port, double seconds) {
    static std::atomic<int> serial = 0;
    std::atomic<int> confirmed = 0;
    const Stopwatch wall;
    {
        std::list<std::jthread> clients;
        for (int i = 0; i < kClients; ++i) {
            clients.emplace_back([&, device = std::to_string(i)] {
                RawClient client(port);
                while (wall.Seconds() < seconds) {
                    const std::string text = fmt::format("{:{}}", ++serial, kRecordBytes);
                    if (client.Set(device, "UserData", text).ret() == "0") ++confirmed;
                }
            });
        }
    }
    return confirmed / wall.Seconds();
}

/// The two take turns, so that other load on the machine falls on both.
void ServerWrites(benchmark::State& state) {
    const int rounds = IsQuickRun() ? 2 : 6;
    constexpr double kRoundSeconds = 0.5;
    const TempFolder folder;
    const BareServer bare(folder.File("bare.db"));
    const server::Server real({.databaseFile = folder.File("real.db")});
    for (auto _ : state) {
        double bareRate = 0, realRate = 0;
        for (int round = 0; round < rounds; ++round) {
            bareRate += ConfirmedWritesPerSecond(bare.Port(), kRoundSeconds);
            realRate += ConfirmedWritesPerSecond(real.Port(), kRoundSeconds);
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

/// Asks about a different player, and a different page, each time.
double MeanCallMilliseconds(int port, const char* method) {
    constexpr int kStride = 7919, kPageSize = 7;
    const int calls = IsQuickRun() ? 100 : 1000;
    RawClient client(port);
    const Stopwatch wall;
    for (int call = 1; call <= calls; ++call) {
        const int player = call * kStride % kPlayers;
        const RawClient::Fields request = {{"WeiChatCode", PlayerName(player)},
                                           {"rank1", std::to_string(player + 1)},
                                           {"rank2", std::to_string(player + kPageSize)}};
        if (client.Call(method, request).ret() != "0")
            throw std::runtime_error(fmt::format("{} failed", method));
    }
    return wall.Milliseconds() / calls;
}

void CrowdedServer() {
    const TempFolder folder;
    std::ignore = server::GameStore(folder.File("crowded.db"), ManyPlayers);
    const server::Server crowded({.databaseFile = folder.File("crowded.db")});
    Report("A ranking page among 100,000 players", MeanCallMilliseconds(crowded.Port(), "GetRankInfoByRank"),
           AtMost(5, "ms"));
    Report("Finding an opponent among 100,000 players", MeanCallMilliseconds(crowded.Port(), "FindEnemy"),
           AtMost(5, "ms"));
}
QUORIX_FIGURES(CrowdedServer);

}  // namespace
}  // namespace quorix
