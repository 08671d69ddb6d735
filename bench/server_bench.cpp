#include <fmt/core.h>
#include <grpcpp/grpcpp.h>
#include <myrpc.grpc.pb.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <functional>
#include <list>
#include <mutex>
#include <numeric>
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

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// Each round reads alone, then reads again once the server has begun to serve another device's call,
/// which takes its turn from `calls` and must be answered `answer`. The server's answer is checked, since
/// a reply may be too large for the client to take. The medians are compared, so that a stall of the
/// machine in one round does not decide the figure.
double ReadsBeside(const std::vector<RawClient::Fields>& calls, const char* method, const char* answer,
                   const std::function<void(RawClient&)>& setUp = {}) {
    const int rounds = IsQuickRun() ? 3 : 20;
    std::atomic<int> writes = 0;
    std::mutex answerMutex;
    std::string served;
    const auto announceWrites = [&](std::string_view, const Quorix::HelloRequest& request,
                                    Quorix::HelloReply& reply, const std::function<void()>& serve) {
        const bool isWriter = request.weichatcode() == "writer";
        if (isWriter) {
            ++writes;
            writes.notify_all();
        }
        serve();
        if (isWriter) {
            const std::scoped_lock lock(answerMutex);
            served = reply.ret();
        }
        return true;
    };
    const TempFolder folder;
    const server::Server server({.databaseFile = folder.File("server.db"), .interceptor = announceWrites});
    RawClient reader(server.Port());
    reader.Set("reader", "UserData", std::string(kRecordBytes, 'x'));
    if (setUp) setUp(reader);
    const auto timedRead = [&reader] {
        const Stopwatch wall;
        if (reader.Get("reader", "UserData").ret() != "0") throw std::runtime_error("the read failed");
        return wall.Milliseconds();
    };

    std::vector<double> alone, beside;
    for (int round = 0; round < rounds; ++round) {
        alone.push_back(timedRead());
        const int writesBefore = writes;
        std::jthread writer([&server, method, &call = calls[round % calls.size()]] {
            RawClient(server.Port()).Call(method, call);
        });
        writes.wait(writesBefore);
        beside.push_back(timedRead());
        writer.join();
        const std::scoped_lock lock(answerMutex);
        if (served != answer) throw std::runtime_error(fmt::format("{} was answered \"{}\"", method, served));
    }
    const double meanBeside = std::reduce(beside.begin(), beside.end()) / rounds;
    Remark("The read beside the call, mean", meanBeside, "ms");
    Remark("The read beside the call, median", Median(beside), "ms");
    Remark("The same figure from the means", meanBeside / (std::reduce(alone.begin(), alone.end()) / rounds),
           "x");
    return Median(beside) / Median(alone);
}

void ReadBesideAnOversizedTeam() {
    Report("A read while another device writes an oversized team, against the same read alone",
           ReadsBeside({{{"WeiChatCode", "writer"}, {"keyStr", "TeamData"}, {"setValue", OversizedTeam()}}},
                       "SetUserInfo", "1"),
           AtMost(3, "x"));
    Report("A read while another device sends an oversized card batch, against the same read alone",
           ReadsBeside({OversizedCardBatch()}, "OperateMonsterData", "1"), AtMost(3, "x"));
}
QUORIX_FIGURES(ReadBesideAnOversizedTeam);

/// A page of the cards `before`, then `{"ID":n}` cards padded out to nearly the record limit.
std::string PaddedPage(const std::string& before, const std::function<int(int)>& id) {
    constexpr std::size_t kRoom = 64;
    std::string page = R"({"InfosList":[)" + before;
    for (int card = 0; page.size() + kRoom < server::GameStore::kMaxRecordBytes; ++card)
        page += fmt::format(R"({{"ID":{}}},)", id(card));
    page.back() = ']';
    return page + "}";
}

/// Two batches that take turns replacing the card `id` by one of two texts of the same length, so that
/// every round changes the page and none makes it longer than the first did.
std::vector<RawClient::Fields> ReplacingBatches(int id) {
    std::vector<RawClient::Fields> calls;
    for (int level = 1; level <= 2; ++level) {
        calls.push_back({{"WeiChatCode", "writer"},
                         {"idx", "0"},
                         {"setValue", CardBatch({fmt::format(R"({{"ID":{},"LV":{}}})", id, level)})},
                         {"operateIdx", CardCodes(1, "2")}});
    }
    return calls;
}

/// Names of one length whose `std::hash<std::string>` values are all the same. This library's string
/// hash folds in a name 8 bytes at a time by steps that can each be undone, so for any first 8 bytes the
/// last 8 that lead to a chosen value can be worked out; a name is kept when they are printable and need
/// no escape in JSON.
std::vector<std::string> CollidingNames(std::size_t count) {
    constexpr std::uint64_t kMultiplier = 0xc6a4a7935bd1e995, kSeed = 0xc70f6907;
    constexpr std::size_t kLength = 16;
    std::uint64_t inverse = kMultiplier;
    for (int step = 0; step < 6; ++step) inverse *= 2 - kMultiplier * inverse;
    const auto shiftMix = [](std::uint64_t value) { return value ^ (value >> 47); };
    const auto load = [](const char* bytes) {
        std::uint64_t value = 0;
        std::memcpy(&value, bytes, sizeof value);
        return value;
    };
    const std::uint64_t start = kSeed ^ (kLength * kMultiplier), target = 0x0123456789abcdef;

    std::vector<std::string> names;
    for (std::uint64_t serial = 0; names.size() < count; ++serial) {
        std::string name = fmt::format("{:08x}", serial) + std::string(8, ' ');
        const std::uint64_t afterFirst =
            (start ^ shiftMix(load(name.data()) * kMultiplier) * kMultiplier) * kMultiplier;
        const std::uint64_t last = shiftMix((target * inverse ^ afterFirst) * inverse) * inverse;
        std::memcpy(name.data() + 8, &last, sizeof last);
        if (std::ranges::all_of(name, [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; }))
            names.push_back(std::move(name));
    }
    const std::size_t hash = std::hash<std::string>()(names.front());
    if (!std::ranges::all_of(
            names, [hash](const std::string& name) { return std::hash<std::string>()(name) == hash; }))
        throw std::runtime_error("this library hashes strings in another way");
    return names;
}

constexpr int kBucketSpacing = 42'043;

/// A full page whose IDs a hash of integers by their value would put in one bucket.
std::string OneBucketPage() {
    constexpr int kDistinctIds = 42'000;
    return PaddedPage("", [](int card) { return (card % kDistinctIds + 1) * kBucketSpacing; });
}

/// A page whose first card has 4,096 members whose names share a hash, and whose second has the ID 2.
std::string OneHashPage() {
    std::string card = R"({"ID":1)";
    for (const std::string& name : CollidingNames(4096)) card += fmt::format(R"(,"{}":0)", name);
    return R"({"InfosList":[)" + card + R"(},{"ID":2}]})";
}

/// The time that another device's read waits beside a call that a player can make within the limits.
void ReadBesideAwkwardCalls() {
    const auto storePage = [](std::string page) {
        return [page = std::move(page)](RawClient& client) {
            if (client.Set("writer", "UserMonsterData0", page).ret() != "0")
                throw std::runtime_error("no page");
        };
    };
    Report(
        "A read beside a card batch on a page whose IDs share a bucket, against the same read alone",
        ReadsBeside(ReplacingBatches(kBucketSpacing), "OperateMonsterData", "0", storePage(OneBucketPage())),
        AtMost(3, "x"));
    Report(
        "A read beside a card batch on a page whose card has names of one hash, against the same read alone",
        ReadsBeside(ReplacingBatches(2), "OperateMonsterData", "0", storePage(OneHashPage())),
        AtMost(3, "x"));

    std::string cards;
    for (int id = 1; cards.size() < server::GameStore::kMaxRecordBytes * 3 / 4; ++id) {
        cards += fmt::format(R"({{"ID":{},"MID":{},"LV":{},"EXP":0,"Lock":false,"GROUP":"0",)"
                             R"("SkillLV":[1,1,1],"SkillOrder":[0,1,2],"ATK":0.25,"DEF":-0.5,"HP":0.125}},)",
                             id, 1 + id % 40, 1 + id % 60);
    }
    Report("A read beside a card batch on a full page, against the same read alone",
           ReadsBeside(ReplacingBatches(1), "OperateMonsterData", "0",
                       storePage(PaddedPage(cards, [](int card) { return -card; }))),
           AtMost(3, "x"));

    constexpr int kRanked = 100;
    const std::string padding(server::GameStore::kMaxRecordBytes - 100, 'x');
    const auto storePlayers = [&padding](RawClient& client) {
        for (int player = 0; player < kRanked; ++player) {
            const std::string device = fmt::format("ranked-{}", player);
            const std::string team =
                fmt::format(R"({{"TeamData":[{{"MID":1,"LV":{},"rest":"{}"}}]}})", 1 + player % 60, padding);
            if (client.Set(device, "UserData", fmt::format(R"({{"rest":"{}"}})", padding)).ret() != "0" ||
                client.Set(device, "TeamData", team).ret() != "0")
                throw std::runtime_error("a player was not stored");
        }
    };
    Report("A read beside a ranking of players with the largest texts, against the same read alone",
           ReadsBeside({{{"WeiChatCode", "writer"}, {"rank1", "1"}, {"rank2", std::to_string(kRanked)}}},
                       "GetRankInfoByRank", "0", storePlayers),
           AtMost(3, "x"));
}
QUORIX_FIGURES(ReadBesideAwkwardCalls);

/// Within the record limit: below a large member, and nested as deep as allowed, each level holds many
/// more keys.
std::string DeeplyKeyedPage() {
    constexpr int kLevels = 12, kKeys = 2000, kLargeItems = 120'000;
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
    Report("One card replaced on a full page whose IDs share a bucket",
           timedBatch(OneBucketPage(), CardBatch({fmt::format(R"({{"ID":{},"LV":1}})", kBucketSpacing)}),
                      CardCodes(1, "2")),
           AtMost(250, "ms"));
    Report("One card replaced on a page whose card has 4,096 names that share a hash",
           timedBatch(OneHashPage(), CardBatch({R"({"ID":2,"LV":1})"}), CardCodes(1, "2")),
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
