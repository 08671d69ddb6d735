/*
 * Exercises the ladder of a running test server through its remote calls: who is offered as an
 * opponent, how the ranking is paged, and what a reported result does to score and rank. Each
 * fixture test gets its own folder, a server loaded with thirty rivals, and a client. It uses Join
 * to put the player "me" on the ladder, and Ask sends calls in that player's name. Expected ranks
 * follow from the ten points between neighbouring rivals. The last test checks the score
 * arithmetic directly, without a server.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "server/arena_rules.h"
#include "support/server/raw_client.h"
#include "support/server/test_server.h"
#include "support/temp_folder.h"

namespace quorix {
namespace {

using Json = nlohmann::json;
using testing::ElementsAre;

constexpr int kRivals = 30;

// The varied card comes last. In Team(5, 42) it also has the highest level, and the ranking test
// expects its MID, 42.
Json Team(int level, int monster = 9) {
    return {
        {"TeamData", {{{"MID", 0}, {"LV", 0}}, {{"MID", 3}, {"LV", 1}}, {{"MID", monster}, {"LV", level}}}}};
}

/// Rival "r<n>" has a card of level 2n and the score 1500 + 10n.
std::string WriteRivals(const TempFolder& folder) {
    Json rivals;
    for (int n = 1; n <= kRivals; ++n) {
        const std::string device = "r" + std::to_string(n);
        rivals.push_back({{"deviceID", device},
                          {"score", 1500 + 10 * n},
                          {"wincnt", n},
                          {"losecnt", 2},
                          {"UserData", {{"deviceID", device}}},
                          {"TeamData", Team(2 * n)}});
    }
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // path reaches the server.
    std::ofstream(folder.File("rivals.json")) << Json{{"rivals", rivals}};
    return folder.File("rivals.json");
}

// UserData is JSON text inside the JSON entry, hence the second parse.
std::string DeviceOf(const Json& entry) {
    return Json::parse(entry["UserData"].get<std::string>())["deviceID"];
}

class ServerArena : public testing::Test {
protected:
    void Join(int level) {
        client->Set("me", "UserData", R"({"deviceID":"me"})");
        client->Set("me", "TeamData", Team(level, 42).dump());
    }

    Quorix::HelloReply Ask(const std::string& method, RawClient::Fields fields = {}) {
        fields["WeiChatCode"] = "me";
        return client->Call(method, fields);
    }

    Json OwnEntry() { return Json::parse(Ask("GetRankInfoByTime").message()); }

    // Rows read "rank device", such as "22 me". An empty reply would make the parse throw, so
    // ranges past the table's end go through Ask instead.
    std::vector<std::string> Ranks(const std::string& first, const std::string& last) {
        const Json page =
            Json::parse(Ask("GetRankInfoByRank", {{"rank1", first}, {"rank2", last}}).message());
        std::vector<std::string> rows;
        for (const Json& text : page["RankInfoByRank"]) {
            const Json entry = Json::parse(text.get<std::string>());
            rows.push_back(entry["rank"].get<std::string>() + " " + DeviceOf(entry));
        }
        return rows;
    }

    // Result "0" is a win for "me" and "1" a loss. Both sides get the same team text, so a
    // malformed one spoils both.
    std::string Report(const std::string& opponent, const std::string& result,
                       const std::string& team = Team(1).dump()) {
        return Ask("SetPKResult",
                   {{"uid", opponent}, {"result", result}, {"enemyFightTeam", team}, {"myFightTeam", team}})
            .ret();
    }

    // Repeats the call sixty times because the choice may differ each time; the set drops repeated
    // opponents.
    std::set<std::string> OpponentsMet(const std::string& method, const std::string& avoided = {}) {
        std::set<std::string> met;
        for (int i = 0; i < 60; ++i) {
            met.insert(DeviceOf(Json::parse(Ask(method, {{"lastEnemyUid", avoided}}).message())));
        }
        return met;
    }

    // The order matters: the server reads a file from the folder, and the client needs the
    // server's port. Destruction runs the other way round.
    TempFolder folder;
    TestServer server{{.rivalsFile = WriteRivals(folder)}};
    std::optional<RawClient> client{server.Port()};
};

TEST_F(ServerArena, OpponentsAreNearInStrengthAndNeverThePlayerOrTheLastOne) {
    Join(31);
    const auto met = OpponentsMet("FindEnemy");
    EXPECT_GT(met.size(), 1);
    // These are the eight levels nearest to 31, from 24 to 38. The next ones, r11 at 22 and r20 at
    // 40, are 9 away.
    EXPECT_THAT(met, testing::IsSubsetOf({"r12", "r13", "r14", "r15", "r16", "r17", "r18", "r19"}));
    // Were r15 still one of eight equally likely picks, sixty draws would miss it only about once
    // in 3000 runs.
    EXPECT_FALSE(OpponentsMet("FindOtherEnemy", "r15").contains("r15"));

    Join(1);
    EXPECT_THAT(OpponentsMet("FindEnemy"),
                testing::IsSubsetOf({"r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8"}));
}

TEST_F(ServerArena, APlayerAloneFindsNoOpponent) {
    const TestServer empty;
    client.emplace(empty.Port());
    Join(5);
    // A second player with a profile but an empty team must not count as an opponent.
    client->Set("no team", "UserData", "{}");
    client->Set("no team", "TeamData", "");
    EXPECT_EQ(Ask("FindEnemy").ret(), "1");
}

TEST_F(ServerArena, RankingPagesFollowTheScoreAndEndWithTheTable) {
    EXPECT_EQ(Ask("GetRankInfoByTime").ret(), "1");
    Join(5);
    EXPECT_THAT(Ranks("1", "2"), ElementsAre("1 r30", "2 r29"));
    // A new player starts at 1600, level with r10, and is listed after it.
    EXPECT_THAT(Ranks("21", "23"), ElementsAre("21 r10", "22 me", "23 r9"));
    EXPECT_THAT(Ranks("30", "36"), ElementsAre("30 r2", "31 r1"));
    EXPECT_EQ(OwnEntry()["rank"], "22");
    EXPECT_EQ(OwnEntry()["score"], "1600");
    EXPECT_EQ(OwnEntry()["MID"], "42");
    EXPECT_EQ(server.Stored("r1", "DefaultNickName"), "1");

    // A range wholly past the 31 entries is a valid question with an empty answer, not an error.
    const auto beyond = Ask("GetRankInfoByRank", {{"rank1", "32"}, {"rank2", "38"}});
    EXPECT_EQ(beyond.ret(), "0");
    EXPECT_EQ(beyond.message(), "");
    const std::pair<const char*, const char*> badRanges[] = {
        {"0", "5"}, {"5", "4"}, {"", "7"}, {"1", "2147483647"}};
    for (const auto& [first, last] : badRanges) {
        EXPECT_EQ(Ask("GetRankInfoByRank", {{"rank1", first}, {"rank2", last}}).ret(), "1")
            << first << "-" << last;
    }
}

TEST_F(ServerArena, ResultsMoveScoreAndRankAndSurviveARestart) {
    Join(5);
    // Beating an equal adds 16, and 1616 falls between r12's 1620 and r11's 1610.
    EXPECT_EQ(Report("r10", "0"), "0");
    EXPECT_THAT(Ranks("19", "21"), ElementsAre("19 r12", "20 me", "21 r11"));
    // Losing to r30's 1800 costs 8, and the resulting 1608 is just below r11, hence rank 21.
    EXPECT_EQ(Report("r30", "1"), "0");
    server.Stop();
    server.Start();
    client.emplace(server.Port());

    const Json own = OwnEntry();
    EXPECT_EQ(own["score"], "1608");
    EXPECT_EQ(own["rank"], "21");
    EXPECT_EQ(own["wincnt"], "1");
    EXPECT_EQ(own["losecnt"], "1");
    // Thirty rivals and "me": the restart has neither lost nor doubled an entry.
    EXPECT_EQ(Ranks("1", "100").size(), kRivals + 1);
}

TEST_F(ServerArena, MalformedResultsAreNotRecorded) {
    Join(5);
    const Json before = OwnEntry();
    EXPECT_EQ(Report("r1", "2"), "1");
    EXPECT_EQ(Report("nobody", "0"), "1");
    EXPECT_EQ(Report("me", "0"), "1");
    EXPECT_EQ(Report("r1", "0", "[]"), "1");
    EXPECT_EQ(OwnEntry(), before);
}

// An even match moves 16 points. Against someone 400 higher, a win brings 29 and a loss costs 3.
TEST(ArenaRules, UpsetsCountMostAndScoresStayInBounds) {
    EXPECT_EQ(server::ScoreAfterMatch(1600, 1600, true), 1616);
    EXPECT_EQ(server::ScoreAfterMatch(1600, 2000, true), 1629);
    EXPECT_EQ(server::ScoreAfterMatch(1600, 2000, false), 1597);
    // Even a win over a far weaker opponent brings one point, and a loss stops at zero.
    EXPECT_EQ(server::ScoreAfterMatch(3200, 1000, true), 3201);
    EXPECT_EQ(server::ScoreAfterMatch(5, 5, false), 0);
}

}  // namespace
}  // namespace quorix
