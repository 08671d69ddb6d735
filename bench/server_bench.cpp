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
#include "server/json_text.h"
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

std::string CardBatch(const std::vector<std::string>& cards) {
    return server::Json{{"cardDataJsonInfos", cards}}.dump();
}

std::string CardCodes(std::size_t count, const char* code) {
    return server::Json{{"cardOperateIndex", std::vector<std::string>(count, code)}}.dump();
}

/// Far over the record limit too, yet within the message limit.
RawClient::Fields OversizedCardBatch() {
    constexpr int kCards = 60'000;
    const std::vector<std::string> cards(kCards, R"({"ID":1,"LV":999999999,"t_exp":0.25})");
    return {{"WeiChatCode", "writer"},
            {"idx", "0"},
            {"setValue", CardBatch(cards)},
            {"operateIdx", CardCodes(kCards, "1")}};
}

/// Each round reads alone, then reads again once the server has begun to serve another device's
/// oversized call.
double ReadsBeside(const RawClient::Fields& call) {
    const int rounds = IsQuickRun() ? 3 : 20;
    std::atomic<int> writes = 0;
    const auto announceWrites = [&writes](std::string_view, const Quorix::HelloRequest& request,
                                          Quorix::HelloReply&, const std::function<void()>& serve) {
        if (request.weichatcode() == "writer") {
            ++writes;
            writes.notify_all();
        }
        serve();
        return true;
    };
    const TempFolder folder;
    const server::Server server({.databaseFile = folder.File("server.db"), .interceptor = announceWrites});
    RawClient reader(server.Port());
    reader.Set("reader", "UserData", std::string(kRecordBytes, 'x'));
    const auto timedRead = [&reader] {
        const Stopwatch wall;
        if (reader.Get("reader", "UserData").ret() != "0") throw std::runtime_error("the read failed");
        return wall.Milliseconds();
    };

    const std::string method = call.contains("keyStr") ? "SetUserInfo" : "OperateMonsterData";
    double alone = 0, beside = 0;
    for (int round = 0; round < rounds; ++round) {
        alone += timedRead();
        const int writesBefore = writes;
        std::string answer;
        std::jthread writer([&server, &method, &call, &answer] {
            answer = RawClient(server.Port()).Call(method, call).ret();
        });
        writes.wait(writesBefore);
        beside += timedRead();
        writer.join();
        if (answer != "1") throw std::runtime_error("the oversized call was not refused");
    }
    Remark("The read beside the oversized call", beside / rounds, "ms");
    return beside / alone;
}

void ReadBesideAnOversizedTeam() {
    Report("A read while another device writes an oversized team, against the same read alone",
           ReadsBeside({{"WeiChatCode", "writer"}, {"keyStr", "TeamData"}, {"setValue", OversizedTeam()}}),
           AtMost(3, "x"));
    Report("A read while another device sends an oversized card batch, against the same read alone",
           ReadsBeside(OversizedCardBatch()), AtMost(3, "x"));
}
QUORIX_FIGURES(ReadBesideAnOversizedTeam);

/// Within the record limit: below a large member, and nested as deep as allowed, each level holds many
/// more keys.
std::string DeeplyKeyedPage() {
    constexpr int kLevels = 13, kKeys = 2000, kLargeItems = 120'000;
    std::string keys;
    for (int key = 0; key < kKeys; ++key) keys += fmt::format(R"(,"k{}":0)", key);
    std::string large = "[";
    for (int item = 0; item < kLargeItems; ++item) large += "{},";
    large.back() = ']';
    std::string page = R"({"large":)" + large + keys + "}";
    for (int level = 0; level < kLevels; ++level) page = R"({"in":)" + page + keys + "}";
    return R"({"InfosList":[],"in":)" + page + "}";
}

/// A full page of `{"ID":n}` cards.
std::string FullPage(const std::function<int(int)>& id) {
    std::string page = R"({"InfosList":[)";
    for (int card = 0; page.size() + 16 < server::GameStore::kMaxRecordBytes; ++card)
        page += fmt::format(R"({{"ID":{}}},)", id(card));
    page.back() = ']';
    return page + "}";
}

/// The time that a card batch holds the store for, on pages that a player could have stored.
void CardBatchesOnAwkwardPages() {
    const TempFolder folder;
    const server::Server server({.databaseFile = folder.File("server.db")});
    RawClient client(server.Port());
    const auto timedBatch = [&client](const std::string& page, const std::string& cards,
                                      const std::string& codes) {
        if (client.Set("me", "UserMonsterData0", page).ret() != "0") throw std::runtime_error("no page");
        const Stopwatch wall;
        const auto answer =
            client.Call("OperateMonsterData",
                        {{"WeiChatCode", "me"}, {"idx", "0"}, {"setValue", cards}, {"operateIdx", codes}});
        if (answer.ret() != "0") throw std::runtime_error("the batch failed: " + answer.message());
        return wall.Milliseconds();
    };

    Report("One card added to a page that holds a large member before many keys, 16 deep",
           timedBatch(DeeplyKeyedPage(), CardBatch({R"({"ID":1})"}), CardCodes(1, "1")), AtMost(250, "ms"));
    Report("One card removed from a full page that holds only it",
           timedBatch(FullPage([](int) { return 1; }), CardBatch({R"({"ID":1})"}), CardCodes(1, "3")),
           AtMost(250, "ms"));
    constexpr int kRemoves = 1000;
    std::vector<std::string> cards;
    for (int card = 0; card < kRemoves; ++card) cards.push_back(fmt::format(R"({{"ID":{}}})", -card));
    Report("1,000 cards removed from a full page that holds none of them",
           timedBatch(FullPage([](int card) { return card; }), CardBatch(cards), CardCodes(kRemoves, "3")),
           AtMost(250, "ms"));
}
QUORIX_FIGURES(CardBatchesOnAwkwardPages);

}  // namespace
}  // namespace quorix
