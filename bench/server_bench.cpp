#include <fmt/core.h>
#include <grpcpp/grpcpp.h>
#include <myrpc.grpc.pb.h>

#include <atomic>
#include <functional>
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

/// Far over the record limit, yet within the message limit.
std::string OversizedTeam() {
    constexpr int kCards = 140'000;
    std::string team = R"({"TeamData":[)";
    for (int card = 0; card < kCards; ++card) team += R"({"MID":1,"LV":999999999},)";
    team.back() = ']';
    return team + "}";
}

/// Each round reads alone, then reads again once the server has begun to serve another device's
/// oversized team.
void ReadBesideAnOversizedTeam() {
    const int rounds = IsQuickRun() ? 3 : 20;
    std::atomic<int> teamWrites = 0;
    const auto announceTeams = [&teamWrites](std::string_view method, const Quorix::HelloRequest& request,
                                             Quorix::HelloReply&, const std::function<void()>& serve) {
        if (method == "SetUserInfo" && request.keystr() == "TeamData") {
            ++teamWrites;
            teamWrites.notify_all();
        }
        serve();
        return true;
    };
    const TempFolder folder;
    const server::Server server({.databaseFile = folder.File("server.db"), .interceptor = announceTeams});
    const std::string team = OversizedTeam();
    RawClient reader(server.Port());
    reader.Set("reader", "UserData", std::string(kRecordBytes, 'x'));
    const auto timedRead = [&reader] {
        const Stopwatch wall;
        if (reader.Get("reader", "UserData").ret() != "0") throw std::runtime_error("the read failed");
        return wall.Milliseconds();
    };

    double alone = 0, beside = 0;
    for (int round = 0; round < rounds; ++round) {
        alone += timedRead();
        const int writesBefore = teamWrites;
        std::string answer;
        std::jthread writer([&server, &team, &answer] {
            answer = RawClient(server.Port()).Set("writer", "TeamData", team).ret();
        });
        teamWrites.wait(writesBefore);
        beside += timedRead();
        writer.join();
        if (answer != "1") throw std::runtime_error("the oversized team was not refused");
    }
    Report("A read while another device writes an oversized team, against the same read alone",
           beside / alone, AtMost(3, "x"));
    Remark("The read beside the oversized team", beside / rounds, "ms");
}
QUORIX_FIGURES(ReadBesideAnOversizedTeam);

}  // namespace
}  // namespace quorix
