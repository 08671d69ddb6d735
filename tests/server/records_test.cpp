/*
 * Checks what the server stores for a device, by sending calls through a client and comparing the
 * stored text. Whole records must come back byte for byte, even after a restart. Batches of cards
 * or shop offers edit a stored list entry by entry, and are applied completely or not at all. List
 * builds the stored form of a page, while Batch and Codes build the two parallel lists of a card
 * call: code "1" adds, "2" replaces and "3" removes.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <thread>

#include "support/server/raw_client.h"
#include "support/server/test_server.h"

namespace quorix {
namespace {

using Json = nlohmann::ordered_json;

// Relies on the ordered JSON type, which keeps keys as written; the tests compare stored pages as
// text, so a changed key order would fail them.
Json Card(int id, int level = 1) {
    return {{"ID", id}, {"LV", level}, {"t_exp", 0.25}, {"GROUP", "0"}};
}

std::string List(const std::vector<Json>& records) {
    return Json{{"InfosList", records}}.dump();
}

// Each record travels as JSON text inside the JSON list, so it is dumped once by itself and again
// with the batch.
std::string Batch(const std::vector<Json>& records) {
    std::vector<std::string> texts;
    for (const Json& record : records) texts.push_back(record.dump());
    return Json{{"cardDataJsonInfos", texts}}.dump();
}

std::string Codes(const std::vector<std::string>& codes) {
    return Json{{"cardOperateIndex", codes}}.dump();
}

class ServerRecords : public testing::Test {
protected:
    // The page number selects the record: "0" edits UserMonsterData0 and "1" edits
    // UserMonsterData1.
    std::string OperateCards(const std::string& batch, const std::string& codes,
                             const std::string& page = "0") {
        return client
            .Call("OperateMonsterData",
                  {{"WeiChatCode", "me"}, {"setValue", batch}, {"operateIdx", codes}, {"idx", page}})
            .ret();
    }

    TestServer server;
    RawClient client{server.Port()};
};

TEST_F(ServerRecords, TextsComeBackExactlyPerDeviceAndKeyAfterARestart) {
    // The length is given because the text contains a zero byte, at which a plain C string would
    // end. The quote and the SQL show that such text is kept as data.
    const std::string awkward = std::string("游 客'); DROP TABLE records; --\0\n", 35);
    EXPECT_EQ(client.Set("me", "Gold", "1").ret(), "0");
    EXPECT_EQ(client.Set("me", "Gold", "007").ret(), "0");
    EXPECT_EQ(client.Set("me", "TeamData", "").ret(), "0");
    EXPECT_EQ(client.Set("' OR 1 --", "Gold", awkward).ret(), "0");
    server.Stop();
    server.Start();

    RawClient again(server.Port());
    EXPECT_EQ(again.Get("me", "Gold").message(), "007");
    EXPECT_EQ(again.Get("' OR 1 --", "Gold").message(), awkward);
    // An empty record is still a record and answers "0", whereas a key that was never written
    // answers "1".
    EXPECT_EQ(again.Get("me", "TeamData").ret(), "0");
    EXPECT_EQ(again.Get("me", "TeamData").message(), "");
    EXPECT_EQ(again.Get("me", "UserData").ret(), "1");
    EXPECT_EQ(again.Get("other", "Gold").ret(), "1");
}

TEST_F(ServerRecords, MalformedAndOversizedWritesChangeNothing) {
    client.Set("me", "Gold", "5");
    EXPECT_EQ(client.Set("", "Gold", "1").ret(), "1");
    EXPECT_EQ(client.Set("me", "", "1").ret(), "1");
    EXPECT_EQ(client.Set(std::string(300, 'd'), "Gold", "1").ret(), "1");
    EXPECT_EQ(client.Set("me", "Gold", std::string(2 << 20, '9')).ret(), "1");
    // For the 5 MiB text the test accepts any answer but "0", while the 2 MiB one must get exactly
    // "1".
    EXPECT_NE(client.Set("me", "Gold", std::string(5 << 20, '9')).ret(), "0");
    EXPECT_EQ(server.Stored("me", "Gold"), "5");
}

// Starting from 1, 2, 3: card 2 is removed and added again at the end, card 1 is replaced in
// place, and card 4 is added, then replaced. Removing card 8, which is not there, is no error.
TEST_F(ServerRecords, CardBatchAppliesInOrder) {
    client.Set("me", "UserMonsterData0", List({Card(1), Card(2), Card(3)}));
    EXPECT_EQ(OperateCards(Batch({Card(2), Card(2, 7), Card(1, 9), Card(4), Card(4, 5), Card(8)}),
                           Codes({"3", "1", "2", "1", "2", "3"})),
              "0");
    EXPECT_EQ(server.Stored("me", "UserMonsterData0"), List({Card(1, 9), Card(3), Card(2, 7), Card(4, 5)}));
}

// Adding a card whose ID is already on the page overwrites it, so the second card 31 leaves one
// entry of level 2.
TEST_F(ServerRecords, AddingCreatesThePageAndNeverDuplicatesACard) {
    EXPECT_EQ(OperateCards(Batch({Card(31), Card(31, 2)}), Codes({"1", "1"}), "1"), "0");
    EXPECT_EQ(server.Stored("me", "UserMonsterData1"), List({Card(31, 2)}));
}

TEST_F(ServerRecords, CardBatchKeepsWhatItDoesNotTouchAndFollowsItsOwnChanges) {
    // Its unusual key order and nested value would reveal a server that rebuilds cards it was not
    // asked to change.
    const Json kept = {{"z", "kept"}, {"ID", 2}, {"a", {1, {{"b", 2}}}}};
    client.Set("me", "UserMonsterData0", List({Card(1), kept, Card(1, 5), Card(3)}));
    EXPECT_EQ(OperateCards(Batch({Card(1, 7), Card(3), Card(3, 2), Card(3, 4)}), Codes({"1", "3", "1", "2"})),
              "0");
    // Where an ID is stored twice, adding overwrites the first copy and leaves the second alone.
    EXPECT_EQ(server.Stored("me", "UserMonsterData0"), List({Card(1, 7), kept, Card(1, 5), Card(3, 4)}));
    EXPECT_EQ(OperateCards(Batch({Card(1), Card(1, 8), Card(2)}), Codes({"3", "1", "3"})), "0");
    // Removing takes out both copies of card 1. Had one stayed, the following add would have
    // overwritten it in place, ahead of card 3, instead of appending.
    EXPECT_EQ(server.Stored("me", "UserMonsterData0"), List({Card(3, 4), Card(1, 8)}));

    // A page that the server cannot tell apart takes no change, even where its readable part would do.
    const std::string unreadable = List({Card(1), Json{{"LV", 1}}});
    client.Set("me", "UserMonsterData0", unreadable);
    EXPECT_EQ(OperateCards(Batch({Card(1, 2)}), Codes({"1"})), "1");
    EXPECT_EQ(server.Stored("me", "UserMonsterData0"), unreadable);
}

// Many cases start by removing card 1, which is valid by itself, so a batch applied only up to its
// bad entry would show in the stored page.
TEST_F(ServerRecords, CardBatchWithOneBadEntryChangesNothing) {
    const std::string page = List({Card(1)});
    client.Set("me", "UserMonsterData0", page);
    const std::string deep = R"({"ID":5,"x":)" + std::string(200'000, '[') + std::string(200'000, ']') + "}";
    const struct {
        const char* what;
        std::string batch, codes, page = "0";
    } cases[] = {
        {"unknown code", Batch({Card(1), Card(2)}), Codes({"3", "4"})},
        {"replacing a missing card", Batch({Card(1), Card(2)}), Codes({"3", "2"})},
        {"too few codes", Batch({Card(1), Card(2)}), Codes({"3"})},
        {"card without an ID", Batch({Card(1), Json{{"LV", 1}}}), Codes({"3", "1"})},
        {"ID out of range", Batch({Json{{"ID", (1LL << 32) + 1}}}), Codes({"3"})},
        {"card that is no text", R"({"cardDataJsonInfos":[{"ID":1}]})", Codes({"3"})},
        {"deep nesting", Json{{"cardDataJsonInfos", {deep}}}.dump(), Codes({"1"})},
        // On its page it would stand 17 deep.
        {"nesting too deep for a page",
         Json{{"cardDataJsonInfos", {R"({"ID":5,"x":)" + std::string(14, '[') + std::string(14, ']') + "}"}}}
             .dump(),
         Codes({"1"})},
        {"not JSON", "{", Codes({"3"})},
        {"negative page", Batch({Card(1)}), Codes({"3"}), "-1"},
        {"page that is no number", Batch({Card(1)}), Codes({"3"}), "0x"},
    };
    for (const auto& bad : cases) {
        EXPECT_EQ(OperateCards(bad.batch, bad.codes, bad.page), "1") << bad.what;
        EXPECT_EQ(server.Stored("me", "UserMonsterData0"), page) << bad.what;
    }
}

TEST_F(ServerRecords, ACardNestedAsDeepAsItsPageAllowsLeavesThePageReadable) {
    // The card is 14 deep, one object and 13 arrays. The page adds an object and a list around it,
    // which makes 16, the deepest that is read.
    const std::string deepest = R"({"ID":5,"x":)" + std::string(13, '[') + std::string(13, ']') + "}";
    EXPECT_EQ(OperateCards(Json{{"cardDataJsonInfos", {deepest}}}.dump(), Codes({"1"})), "0");
    // This second batch has to read the stored page back, so it fails if the first one left a page
    // that is too deep.
    EXPECT_EQ(OperateCards(Batch({Card(6)}), Codes({"1"})), "0");
    EXPECT_EQ(server.Stored("me", "UserMonsterData0"), List({Json::parse(deepest), Card(6)}));
}

// Each thread adds one card to the same page. If two calls read the old page before either stored
// its own, one card would vanish.
TEST_F(ServerRecords, ConcurrentBatchesLoseNoCard) {
    constexpr int kCards = 16;
    std::vector<std::jthread> threads;
    for (int id = 1; id <= kCards; ++id) {
        threads.emplace_back([this, id] { EXPECT_EQ(OperateCards(Batch({Card(id)}), Codes({"1"})), "0"); });
    }
    // Destroying a jthread joins it, so the calls are finished before the page is read.
    threads.clear();
    EXPECT_EQ(Json::parse(*server.Stored("me", "UserMonsterData0"))["InfosList"].size(), kCards);
}

// Shop batches carry no codes, so the ID alone decides: offer 0 is replaced in place, offer 5 is
// appended and offer 1 stays as it was.
TEST_F(ServerRecords, ShopBatchReplacesOffersById) {
    const auto offer = [](int slot, const char* bought) { return Json{{"ID", slot}, {"buyIsStr", bought}}; };
    client.Set("me", "UserShopData", List({offer(0, "0"), offer(1, "0")}));
    const std::string batch = Batch({offer(0, "1"), offer(5, "1")});
    EXPECT_EQ(client.Call("OperateShopData", {{"WeiChatCode", "me"}, {"setValue", batch}}).ret(), "0");
    EXPECT_EQ(server.Stored("me", "UserShopData"), List({offer(0, "1"), offer(1, "0"), offer(5, "1")}));
}

TEST_F(ServerRecords, UnusedCallsAndUncheckedLoginsAreRefused) {
    const RawClient::Fields login = {{"wxToken", "token"}, {"deviceID", "me"}};
    for (const char* method : {"Login", "KillOneCard", "LoadingData", "WeiChatLogin"}) {
        EXPECT_EQ(client.Call(method, login).ret(), "1") << method;
    }
    // The same login that was just refused succeeds once the option is set, and the reply repeats
    // the device ID from the request.
    const TestServer trusting({.acceptWeChatLogins = true});
    const auto reply = RawClient(trusting.Port()).Call("WeiChatLogin", login);
    EXPECT_EQ(reply.ret(), "0");
    EXPECT_EQ(Json::parse(reply.message())["DeviceID"], "me");
}

}  // namespace
}  // namespace quorix
