#include "server/game_store.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <myrpc.pb.h>

#include <chrono>
#include <functional>
#include <future>
#include <thread>

#include "server/bad_request.h"
#include "server/game_calls.h"
#include "server/json_text.h"

namespace quorix::server {
namespace {

/// Only ever reached by a test that is failing.
constexpr std::chrono::seconds kPatience(10);

std::vector<Rival> NoRivals() {
    return {};
}

/// One device's change is held in the middle of its work until the test lets it finish.
class BusyStore {
public:
    /// `prepare` fills the store first.
    explicit BusyStore(std::string device = "other", const std::function<void(GameStore&)>& prepare = {}) {
        if (prepare) prepare(store);
        changing_ = std::jthread([this, device, finishing = finish_.get_future()] {
            store.Change(device, "Gold", [this, &finishing](std::string_view) {
                started_.set_value();
                finishing.wait();
                return std::string("1");
            });
        });
        started_.get_future().wait();
    }
    ~BusyStore() { Finish(); }

    void Finish() {
        if (!changing_.joinable()) return;
        finish_.set_value();
        changing_.join();
    }

    GameStore store{GameStore::kInMemory, NoRivals};

private:
    // A member, since `set_value` may still be running on the other thread once the wait is over.
    std::promise<void> started_;
    std::promise<void> finish_;
    std::jthread changing_;
};

/// A team with one card, which puts its player on the ladder.
constexpr char kTeam[] = R"({"TeamData":[{"MID":3,"LV":10}]})";

/// A card or shop batch of the device "me".
struct Batch {
    const char* method;
    std::string setValue, operateIdx;
    const char* key;  ///< what it changes
};

/// Sends the batch on a thread of its own. The answer is "stored" or why it was refused.
std::future<std::string> Send(GameStore& store, const Batch& batch) {
    return std::async(std::launch::async, [&store, &batch] {
        GameCalls calls(store, false);
        Quorix::HelloRequest request;
        request.set_weichatcode("me");
        request.set_idx("0");
        request.set_setvalue(batch.setValue);
        request.set_operateidx(batch.operateIdx);
        try {
            if (batch.method == std::string_view("OperateShopData")) {
                calls.OperateShopData(request);
            } else {
                calls.OperateMonsterData(request);
            }
            return std::string("stored");
        } catch (const BadRequest& refusal) {
            return std::string(refusal.what());
        }
    });
}

// The player's own change is under way, so an oversized call that waited for any lock would wait for it.
TEST(GameStore, OversizedWriteIsRefusedWithoutWaitingForAnyCall) {
    const std::string team =
        R"({"TeamData":[{"MID":1,"LV":1})" + std::string(GameStore::kMaxRecordBytes, ' ') + "]}";
    for (const char* key : {"TeamData", "UserData"}) {
        BusyStore busy("me");
        auto write = std::async(std::launch::async, [&busy, key, &team]() -> std::string {
            try {
                busy.store.Write("me", key, team);
                return "stored";
            } catch (const BadRequest& refusal) {
                return refusal.what();
            }
        });
        const bool answeredWhileBusy = write.wait_for(kPatience) == std::future_status::ready;
        busy.Finish();
        EXPECT_TRUE(answeredWhileBusy) << key;
        EXPECT_EQ(write.get(), "record too long") << key;
        EXPECT_EQ(busy.store.Read("me", key), std::nullopt) << key;
    }
}

TEST(GameStore, OversizedBatchIsRefusedWithoutWaitingForAnyCall) {
    const std::string padding(GameStore::kMaxRecordBytes, ' ');
    const std::string cards = R"({"cardDataJsonInfos":[]})";
    const std::string codes = R"({"cardOperateIndex":[]})";
    const Batch cases[] = {
        {"OperateMonsterData", cards + padding, codes, "UserMonsterData0"},
        {"OperateMonsterData", cards, codes + padding, "UserMonsterData0"},
        {"OperateShopData", cards + padding, "", "UserShopData"},
    };
    for (const Batch& oversized : cases) {
        BusyStore busy("me");
        auto answer = Send(busy.store, oversized);
        const bool answeredWhileBusy = answer.wait_for(kPatience) == std::future_status::ready;
        busy.Finish();
        EXPECT_TRUE(answeredWhileBusy) << oversized.method;
        EXPECT_NE(answer.get(), "stored") << oversized.method;
        EXPECT_EQ(busy.store.Read("me", oversized.key), std::nullopt) << oversized.method;
    }
}

TEST(GameStore, ADeviceWaitsOnlyForItsOwnChanges) {
    const std::string page = R"({"InfosList":[{"ID":1}]})";
    const std::function<void(GameStore&)> otherDevicesCalls[] = {
        [](GameStore& store) { EXPECT_EQ(store.Read("rival", "UserData"), "profile"); },
        [](GameStore& store) { store.Write("me", "Gold", "5"); },
        [](GameStore& store) { store.Write("me", "TeamData", kTeam); },
        [&page](GameStore& store) {
            store.Change("rival", "UserMonsterData0", [&page](std::string_view stored) {
                EXPECT_EQ(stored, page);
                return std::string(R"({"InfosList":[]})");
            });
        },
        [](GameStore& store) { EXPECT_EQ(store.Ranking(1, 10).size(), 1u); },
        [](GameStore& store) { EXPECT_EQ(store.FindPlayer("rival").value().profileText, "profile"); },
        [](GameStore& store) { EXPECT_EQ(store.FindOpponent("me", "").value().teamText, kTeam); },
        [](GameStore& store) { store.RecordMatch("me", {.strength = 14, .leadMonster = 3}, "rival", true); },
    };
    for (std::size_t call = 0; call < std::size(otherDevicesCalls); ++call) {
        BusyStore busy("busy", [&page](GameStore& store) {
            store.Write("rival", "UserData", "profile");
            store.Write("rival", "TeamData", kTeam);
            store.Write("rival", "UserMonsterData0", page);
        });
        GameStore& store = busy.store;
        // Started while the device's change is under way: unless it waits, that change would undo it.
        auto ownWrite = std::async(std::launch::async, [&store] { store.Write("busy", "Gold", "2"); });

        auto answer = std::async(std::launch::async, [&] { otherDevicesCalls[call](store); });
        const bool answeredWhileBusy = answer.wait_for(kPatience) == std::future_status::ready;
        busy.Finish();
        EXPECT_TRUE(answeredWhileBusy) << "call " << call;
        answer.get();
        ownWrite.get();
        EXPECT_EQ(store.Read("busy", "Gold"), "2") << "call " << call;
    }
}

/// Until `done` or the patience runs out.
template <class Condition>
void WaitUntil(const Condition& done) {
    const auto giveUp = std::chrono::steady_clock::now() + kPatience;
    while (!done() && std::chrono::steady_clock::now() < giveUp) std::this_thread::yield();
}

/// That many cards, as a batch lists them, and the list of their codes.
std::pair<std::string, std::string> CardsToAdd(int count, const std::string& last = "") {
    std::string cards = R"({"cardDataJsonInfos":[)";
    std::string codes = R"({"cardOperateIndex":[)";
    for (int id = 1; id <= count; ++id) {
        if (id > 1) cards += ',', codes += ',';
        cards += Json(fmt::format(R"({{"ID":{},"MID":3,"padding":"{}"}})", id, std::string(800, 'x'))).dump();
        codes += R"("1")";
    }
    if (!last.empty()) cards += ',' + Json(last).dump(), codes += R"(,"1")";
    return {cards + "]}", codes + "]}"};
}

// While the device's earlier change is under way, a batch that it sends is not even read: a refused one is
// answered only in its turn. So a whole save that comes after a big batch, while that is waiting or being
// read, lands after it.
TEST(GameStore, ADevicesCallsAreAppliedInTheOrderInWhichTheyCame) {
    const auto [cards, codes] = CardsToAdd(999);
    // The last card has no ID.
    const auto [refusedCards, refusedCodes] = CardsToAdd(999, R"({"MID":3})");
    const std::string saved = R"({"InfosList":[{"ID":7}]})";
    for (const char* method : {"OperateMonsterData", "OperateShopData"}) {
        const bool shop = method == std::string_view("OperateShopData");
        const char* const key = shop ? "UserShopData" : "UserMonsterData0";
        const Batch refused{method, refusedCards, shop ? "" : refusedCodes, key};
        const Batch big{method, cards, shop ? "" : codes, key};
        BusyStore busy("me");
        const auto inTurn = [&busy](int calls) {
            WaitUntil([&] { return busy.store.CallsInTurn("me") == calls; });
            return busy.store.CallsInTurn("me") == calls;
        };

        auto refusal = Send(busy.store, refused);
        WaitUntil([&] {
            return busy.store.CallsInTurn("me") == 2 ||
                   refusal.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        EXPECT_EQ(refusal.wait_for(std::chrono::seconds(0)), std::future_status::timeout)
            << method << " was read before its turn";
        auto added = Send(busy.store, big);
        EXPECT_TRUE(inTurn(3)) << method;
        auto save =
            std::async(std::launch::async, [&busy, key, &saved] { busy.store.Write("me", key, saved); });
        EXPECT_TRUE(inTurn(4)) << method;

        busy.Finish();
        EXPECT_NE(refusal.get(), "stored") << method;
        EXPECT_EQ(added.get(), "stored") << method;
        save.get();
        EXPECT_EQ(busy.store.Read("me", key), saved) << method;
    }
}

TEST(GameStore, AFailedChangeKeepsTheTextAndFreesTheDevice) {
    const std::function<std::string(std::string_view)> failures[] = {
        [](std::string_view) -> std::string { throw BadRequest("refused"); },
        [](std::string_view) { return std::string(GameStore::kMaxRecordBytes + 1, 'x'); },
    };
    for (const auto& failure : failures) {
        GameStore store(GameStore::kInMemory, NoRivals);
        store.Write("me", "Gold", "1");
        EXPECT_THROW(store.Change("me", "Gold", failure), BadRequest);
        EXPECT_EQ(store.Read("me", "Gold"), "1");
        auto next = std::async(std::launch::async, [&store] { store.Write("me", "Gold", "2"); });
        EXPECT_EQ(next.wait_for(kPatience), std::future_status::ready);
        next.get();
        EXPECT_EQ(store.Read("me", "Gold"), "2");
    }
}

}  // namespace
}  // namespace quorix::server
