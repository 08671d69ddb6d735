#include "net_client/connected_client.h"

namespace quorix {
namespace {

using testing::ElementsAre;

constexpr char kEmptyPage[] = R"({"InfosList":[]})";
constexpr char kOneCard[] = R"({"cardDataJsonInfos":["{\"ID\":1}"]})";
constexpr char kAdd[] = R"({"cardOperateIndex":["1"]})";

class OrderedSaves : public ConnectedClient {
protected:
    void SaveGold() {
        GreeterClient::StartSave("me", "Gold", std::to_string(gold), false, [this] { SaveGold(); });
    }

    static void RepeatAndWait() {
        SaveQueue::RepeatFailed();
        WaitForWorkers();
    }

    int gold = 0;
};

TEST_F(OrderedSaves, NothingOvertakesASlowWrite) {
    server.Break(Fault::Hold, Writes(), 1);
    GreeterClient::StartSave("me", "UserMonsterData0", kEmptyPage, false);
    GreeterClient::OperateMonsterData(kOneCard, kAdd, "0");
    std::vector<std::string> started;
    for (gold = 0; gold < 30; ++gold) {
        SaveGold();
        started.push_back(std::to_string(gold));
    }
    server.WaitUntilHeld();
    EXPECT_EQ(server.Calls().size(), 1);
    server.Mend();
    WaitForWorkers();

    std::vector<std::string> arrived;
    for (const ServerCall& call : server.Calls(Writes("Gold"))) arrived.push_back(call.value);
    EXPECT_EQ(arrived, started);
    EXPECT_EQ(server.Stored("me", "UserMonsterData0"), R"({"InfosList":[{"ID":1}]})");
}

TEST_F(OrderedSaves, EachSaveLearnsItsOwnOutcome) {
    std::vector<bool> outcomes;
    server.Break(Fault::DropAfter, Writes(), 1);
    for (const char* text : {"1", "2"}) {
        GreeterClient::StartSave("me", "Gold", text, false, {}, [&](bool ok) { outcomes.push_back(ok); });
    }
    WaitForWorkers();
    EXPECT_THAT(outcomes, ElementsAre(false, true));
}

TEST_F(OrderedSaves, AFailureIsRepeatedFromTheCurrentStateUntilConfirmed) {
    server.Break(Fault::Error, Writes(), 2);
    SaveGold();
    WaitForWorkers();
    RepeatAndWait();
    EXPECT_TRUE(SaveQueue::HasFailures());

    gold = 7;
    RepeatAndWait();
    EXPECT_EQ(server.Stored("me", "Gold"), "7");
    EXPECT_FALSE(SaveQueue::HasFailures());
    RepeatAndWait();
    EXPECT_EQ(server.Calls().size(), 3);
}

TEST_F(OrderedSaves, AnOldTextIsNeverRepeatedOverANewerOne) {
    server.Break(Fault::Refuse, Writes(), 1);
    GreeterClient::StartSave("me", "BigGiftBag", "old", false);
    WaitForWorkers();
    server.Break(Fault::Hold, Writes(), 1);
    GreeterClient::StartSave("me", "BigGiftBag", "new", false);
    server.WaitUntilHeld();
    SaveQueue::RepeatFailed();
    server.Mend();
    EXPECT_TRUE(SaveQueue::Flush(kPatience));
    EXPECT_EQ(server.Stored("me", "BigGiftBag"), "new");
}

TEST_F(OrderedSaves, ALaterBatchDoesNotMakeUpForAFailedOne) {
    int wholeSaves = 0;
    server.Break(Fault::DropBefore, {}, 1);
    for (int i = 0; i < 2; ++i) GreeterClient::OperateMonsterData(kOneCard, kAdd, "0", [&] { ++wholeSaves; });
    WaitForWorkers();
    EXPECT_TRUE(GreeterClient::tipQitIs);
    RepeatAndWait();
    EXPECT_EQ(wholeSaves, 1);
}

TEST_F(OrderedSaves, AHeldRecordWaitsUntilAWholeSaveMakesUpForItsGrant) {
    const auto saveAllCards = [] { GreeterClient::StartSave("me", "UserMonsterData", kEmptyPage, false); };
    server.Break(Fault::DropBefore, {}, 1);
    for (int i = 0; i < 2; ++i) GreeterClient::OperateMonsterData(kOneCard, kAdd, "0", saveAllCards);
    SaveQueue::Hold("UserEggData", "UserMonsterData");
    GreeterClient::StartSave("me", "UserEggData", "opened", false);
    // Twice: the outcomes of the first saves would let the held one go.
    WaitForWorkers();
    WaitForWorkers();
    EXPECT_EQ(server.Stored("me", "UserEggData"), std::nullopt) << "the grant's last batch is no whole save";

    RepeatAndWait();
    WaitForWorkers();
    EXPECT_EQ(server.Stored("me", "UserEggData"), "opened");
}

TEST_F(OrderedSaves, QuittingWaitsForSavesAndForThoseThatTheyStart) {
    GreeterClient::StartSave("me", "Gold", "90", false, {},
                             [](bool) { GreeterClient::StartSave("me", "UserEggData", "bought", false); });
    WorkerRegistry::CloseAllThread();
    EXPECT_EQ(server.Stored("me", "Gold"), "90");
    EXPECT_EQ(server.Stored("me", "UserEggData"), "bought");
}

TEST_F(OrderedSaves, QuittingRepeatsAFailedSaveToAServerThatIsBack) {
    server.Stop();
    SaveGold();
    WaitForWorkers();
    server.Start();
    gold = 3;
    WorkerRegistry::CloseAllThread();
    EXPECT_EQ(server.Stored("me", "Gold"), "3");
}

TEST_F(OrderedSaves, AHungServerDoesNotBlockTheExitAndNoResultIsApplied) {
    server.Break(Fault::Hold);
    for (const char* key : {"Gold", "UserData"}) {
        GreeterClient::StartSave("me", key, "1", true, {}, [](bool) { ADD_FAILURE() << "settled"; });
    }
    WorkerRegistry::StartWorker([] { Worker::Pause(10'000); });
    server.WaitUntilHeld();

    WorkerRegistry::CloseAllThread();
    WaitForWorkers();
    EXPECT_EQ(server.Calls().size(), 1);
    EXPECT_FALSE(GreeterClient::tipQitIs);
}

}  // namespace
}  // namespace quorix
