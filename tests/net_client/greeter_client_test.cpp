#include "net/client/worker_result.h"
#include "net_client/connected_client.h"

namespace quorix {
namespace {

using testing::HasSubstr;
using ServerClient = ConnectedClient;

constexpr char kTeam[] = R"({"TeamData":[{"MID":7,"LV":3}]})";

TEST_F(ServerClient, ReadsTellAMissingRecordFromAMissingServer) {
    std::string text = "stale";
    EXPECT_EQ(GreeterClient::GetUserData("me", "Gold", text), "1");
    EXPECT_EQ(text, "");
    server.Store("me", "Gold", "12");
    EXPECT_EQ(GreeterClient::GetUserData("me", "Gold", text), "0");
    EXPECT_EQ(text, "12");

    server.Stop();
    EXPECT_EQ(GreeterClient::GetUserData("me", "Gold", text), "2");
    EXPECT_EQ(text, "");
    GreeterClient::Disconnect();
    EXPECT_EQ(GreeterClient::GetUserData("me", "Gold", text), "2");
}

TEST_F(ServerClient, FailedWritesAreCountedAndOnlyLostConnectionsAreFatal) {
    const struct {
        Fault fault;
        bool tipIs, inGame;
        const char* code;
        int counted;
        bool fatal;
    } cases[] = {
        {Fault::Refuse, true, true, "1", 0, false},    {Fault::Error, true, true, "2", 1, false},
        {Fault::Error, true, false, "2", 0, false},    {Fault::DropBefore, false, true, "1", 1, false},
        {Fault::DropBefore, true, true, "1", 1, true},
    };
    for (const auto& failure : cases) {
        SCOPED_TRACE(&failure - cases);
        ServiceSignals::serviceSaveDataFailTimes = 0;
        PlayerSignals::IsIntoGame = failure.inGame;
        server.Break(failure.fault, Writes(), 1);
        EXPECT_EQ(GreeterClient::SaveUserData("me", "Gold", "5", failure.tipIs), failure.code);
        EXPECT_EQ(ServiceSignals::serviceSaveDataFailTimes, failure.counted);
        EXPECT_EQ(GreeterClient::tipQitIs, failure.fatal);
        EXPECT_FALSE(PlayerSignals::goldIsSave);
    }
    EXPECT_EQ(GreeterClient::SaveUserData("me", "Gold", "5", true), "0");
    EXPECT_TRUE(PlayerSignals::goldIsSave);
}

TEST_F(ServerClient, IsNotReadyForAnAddressOtherThanTheConfiguredOne) {
    EXPECT_TRUE(GreeterClient::serverInitIsSuccess);
    GreeterClient::InitServer("localhost", ConstData::CurServerPort);
    WaitForWorkers();
    EXPECT_FALSE(GreeterClient::serverInitIsSuccess);
}

TEST_F(ServerClient, KeepsAnOpponentUntilTheArenaAsksForAnother) {
    for (const std::string rival : {"first", "second"}) {
        server.Store(rival, "UserData", rival);
        server.Store(rival, "TeamData", kTeam);
    }
    GreeterClient::FindOtherEnemy("me", "first");
    WaitForWorkers();
    EXPECT_TRUE(GreeterClient::areanResult);
    EXPECT_THAT(GreeterClient::GetAreanBackInfo(), HasSubstr("second"));

    GreeterClient::FindEnemy("me");
    WaitForWorkers();
    EXPECT_EQ(server.Calls().size(), 1);

    GreeterClient::areanResult = false;
    server.Break(Fault::Refuse);
    GreeterClient::FindEnemy("me");
    WaitForWorkers();
    EXPECT_FALSE(GreeterClient::areanResult);
}

TEST_F(ServerClient, ReportsMatchesAndReadsTheRanking) {
    std::string text;
    EXPECT_FALSE(GreeterClient::GetRankInfoByRank("me", "1", "7", text));
    EXPECT_FALSE(GreeterClient::GetRankInfoByTime("me", "", text));

    server.Store("rival", "TeamData", kTeam);
    GreeterClient::SetPKResult("me", "rival", "0", kTeam, kTeam);
    WaitForWorkers();
    EXPECT_TRUE(GreeterClient::GetRankInfoByTime("me", "", text));
    EXPECT_THAT(text, HasSubstr(R"("score":"1616")"));
    EXPECT_TRUE(GreeterClient::GetRankInfoByRank("me", "1", "7", text));
}

TEST_F(ServerClient, WeChatLoginCallsBackOnlyWhenAccepted) {
    std::vector<std::string> replies;
    server.Break(Fault::Refuse, {}, 1);
    for (int attempt = 0; attempt < 2; ++attempt) {
        GreeterClient::WxLogin("token", "me", [&](const std::string& reply) { replies.push_back(reply); });
        WaitForWorkers();
    }
    EXPECT_THAT(replies, testing::ElementsAre(HasSubstr(R"("DeviceID":"me")")));
}

TEST_F(ServerClient, ARestartedReadAbandonsTheHungOne) {
    const auto read = [](const char* key) {
        return [key] {
            std::string text;
            return GreeterClient::GetUserData("me", key, text) + key;
        };
    };
    server.Break(Fault::Hold, Reads("old"));
    WorkerResult<std::string> result;
    result.Start(read("old"));
    server.WaitUntilHeld();
    result.Start(read("new"));
    WaitForWorkers();
    EXPECT_EQ(result.Take(), "1new");
    EXPECT_EQ(result.Take(), std::nullopt);
}

}  // namespace
}  // namespace quorix
