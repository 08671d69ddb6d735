#include "server/game_store.h"

#include <gtest/gtest.h>
#include <myrpc.pb.h>

#include <chrono>
#include <future>
#include <thread>

#include "server/bad_request.h"
#include "server/game_calls.h"

namespace quorix::server {
namespace {

/// Only ever reached by a test that is failing.
constexpr std::chrono::seconds kPatience(10);

std::vector<Rival> NoRivals() {
    return {};
}

/// Another player's change keeps the store busy until the test lets it finish.
class BusyStore {
public:
    BusyStore() {
        changing_ = std::jthread([this, finishing = finish_.get_future()] {
            store.Change("other", "Gold", [this, &finishing](std::string_view) {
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

TEST(GameStore, OversizedWriteIsRefusedWithoutWaitingForOtherPlayers) {
    const std::string team =
        R"({"TeamData":[{"MID":1,"LV":1})" + std::string(GameStore::kMaxRecordBytes, ' ') + "]}";
    for (const char* key : {"TeamData", "UserData"}) {
        BusyStore busy;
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

TEST(GameStore, OversizedBatchIsRefusedWithoutWaitingForOtherPlayers) {
    const std::string padding(GameStore::kMaxRecordBytes, ' ');
    const std::string cards = R"({"cardDataJsonInfos":[]})";
    const std::string codes = R"({"cardOperateIndex":[]})";
    const struct {
        const char* method;
        std::string setValue, operateIdx;
        const char* key;
    } cases[] = {
        {"OperateMonsterData", cards + padding, codes, "UserMonsterData0"},
        {"OperateMonsterData", cards, codes + padding, "UserMonsterData0"},
        {"OperateShopData", cards + padding, "", "UserShopData"},
    };
    for (const auto& oversized : cases) {
        BusyStore busy;
        GameCalls calls(busy.store, false);
        Quorix::HelloRequest request;
        request.set_weichatcode("me");
        request.set_idx("0");
        request.set_setvalue(oversized.setValue);
        request.set_operateidx(oversized.operateIdx);
        const auto call = oversized.method == std::string_view("OperateShopData")
                              ? &GameCalls::OperateShopData
                              : &GameCalls::OperateMonsterData;
        auto answer = std::async(std::launch::async, [&calls, call, &request]() -> std::string {
            try {
                (calls.*call)(request);
                return "stored";
            } catch (const BadRequest& refusal) {
                return refusal.what();
            }
        });
        const bool answeredWhileBusy = answer.wait_for(kPatience) == std::future_status::ready;
        busy.Finish();
        EXPECT_TRUE(answeredWhileBusy) << oversized.method;
        EXPECT_NE(answer.get(), "stored") << oversized.method;
        EXPECT_EQ(busy.store.Read("me", oversized.key), std::nullopt) << oversized.method;
    }
}

}  // namespace
}  // namespace quorix::server
