#include "server/game_store.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include "server/bad_request.h"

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
        std::promise<void> started;
        changing_ = std::jthread([this, &started, finishing = finish_.get_future()] {
            store.Change("other", "Gold", [&started, &finishing](std::string_view) {
                started.set_value();
                finishing.wait();
                return std::string("1");
            });
        });
        started.get_future().wait();
    }
    ~BusyStore() { Finish(); }

    void Finish() {
        if (!changing_.joinable()) return;
        finish_.set_value();
        changing_.join();
    }

    GameStore store{GameStore::kInMemory, NoRivals};

private:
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

}  // namespace
}  // namespace quorix::server
