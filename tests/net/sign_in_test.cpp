/*
 * Tests the sign-in against a server whose answers can be dropped, refused, held or replaced by
 * damaged records. It follows the order in which records are read, created and marked: a new
 * player's mark is written only after the records it vouches for, and a sign-in that stops leaves
 * the stored data as it was. Most tests prepare an account, break one call or record, try to sign
 * in, and then look at the recorded calls and at the store.
 */
#include <gmock/gmock.h>

#include "data/rules/game_data.h"
#include "engine/core/log.h"
#include "engine/json/json.h"
#include "engine/platform/application.h"
#include "net/load_local_server_data.h"
#include "support/game/game_driver.h"

namespace quorix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class SigningIn : public testing::Test {
protected:
    void Prepare(const Account& account = {}) { account.WriteTo(game.server, game.device.identifier); }

    /// True when the player got in.
    bool TrySignIn() {
        // The calls are forgotten after quitting and booting, so KeysOf reports only this attempt
        // and not the last saves of the previous game.
        game.Quit();
        game.Boot();
        game.server.ForgetCalls();
        LoadLocalServerData::Instance().ConfirmRequestService();
        // One second is all the attempt gets; a sign-in still waiting or repeating by then counts
        // as failed.
        game.Run(1);
        return GameData::IsIntoGame;
    }

    std::vector<std::string> KeysOf(const CallPattern& pattern) const {
        std::vector<std::string> keys;
        for (const ServerCall& call : game.server.Calls(pattern)) keys.push_back(call.key);
        return keys;
    }

    // Needs a stored key list, since the missing value of an absent one is not checked for.
    std::vector<std::string> ListedKeys() {
        return json::FromJson<DataKeys>(*game.Stored("DataKeys")).DataAllKeys;
    }

    GameDriver game;
};

// The mark "IsNew" follows the other records, so an interrupted creation is not mistaken for a
// finished one. The cards are written as page "UserMonsterData0" but listed under the name without
// a page number.
TEST_F(SigningIn, ANewDeviceGetsItsRecordsInOrderAndIsMarkedLast) {
    ASSERT_TRUE(TrySignIn());
    EXPECT_TRUE(game.IsShown("StartPanel"));
    EXPECT_THAT(KeysOf(Writes()),
                ElementsAre("UserData", "UserEggData", "UserMonsterData0", "UserShopData", "TeamData",
                            "UserBattleRecordInfo", "Gold", "BigGiftBag", "DataKeys", "IsNew", "UserData"));
    EXPECT_THAT(ListedKeys(), ElementsAre("UserData", "UserEggData", "UserMonsterData", "UserShopData",
                                          "TeamData", "UserBattleRecordInfo", "Gold", "BigGiftBag"));
    EXPECT_EQ(game.Stored().profile.NickName, "游 客");
    EXPECT_EQ(game.Stored().profile.deviceID, game.device.identifier);
    EXPECT_EQ(game.Stored("Gold"), "100000");
    EXPECT_EQ(GameData::curGoldNum, 100000);
    EXPECT_EQ(GameData::bigGiftBag, "0");
}

// The default name is dealt with on the second run. It must leave a chosen name alone and still
// record that this was done, which adds "DefaultNickName" to the key list.
TEST_F(SigningIn, TheSecondRunLoadsTheSamePlayerAndKeepsANameChosenInTheFirst) {
    game.SignIn();
    SaveData::Profile().NickName = "阿狸";
    GameData::SaveUserData(false);
    GameData::UpdateGold(-250, true);
    game.Restart();

    EXPECT_FALSE(GameData::firstIntoArean);
    EXPECT_EQ(GameData::curGoldNum, 99750);
    EXPECT_EQ(SaveData::Profile().NickName, "阿狸");
    EXPECT_EQ(game.Stored("DefaultNickName"), "1");
    EXPECT_EQ(ListedKeys().back(), "DefaultNickName");
}

TEST_F(SigningIn, ReadsEveryPageAndFitsTheCapacity) {
    Account account;
    account.AddCards(71);
    // Gives the last card the ID of the first. Of the two the first is kept, which leaves 70 of
    // the 71.
    account.cards.back()->ID = 1;
    account.AddEgg(2, 3);
    Prepare(account);
    // Moves the third page one further and leaves an empty one in its place, so an empty page must
    // not be taken for the end.
    game.Store("UserMonsterData3", *game.Stored("UserMonsterData2"));
    game.Store("UserMonsterData2", R"({"InfosList":[]})");
    game.Store("Gold", "-5");
    ASSERT_TRUE(TrySignIn());

    EXPECT_EQ(SaveData::Cards().Count(), 70);
    EXPECT_EQ(SaveData::Cards().GetMonsterInfoFromID(1)->MID, 1);
    EXPECT_EQ(SaveData::Profile().GetUserCardCount(), 90);
    EXPECT_EQ(SaveData::Eggs().GetInfos().InfosList.size(), 1);
    EXPECT_EQ(GameData::curGoldNum, 0);
}

// 65 cards fill pages of 30, 30 and 5. Taking a failed read of page 1 for a missing page would
// leave the player with 30 cards, and the next save could make that permanent.
TEST_F(SigningIn, FailedReadsAreRepeatedAndNeverTakenForTheLastPage) {
    Account account;
    account.AddCards(65);
    account.gold = 77;
    game.server.Break(Fault::DropBefore, Reads("UserMonsterData1"), 2);
    game.server.Break(Fault::Error, Reads("UserMonsterData2"), 1);
    game.server.Break(Fault::Refuse, Reads("Gold"), 1);
    game.SignIn(account);
    EXPECT_EQ(SaveData::Cards().Count(), 65);
    EXPECT_EQ(GameData::curGoldNum, 77);
}

// Whichever way the write of "Gold" goes wrong, the key list and the mark that come after it stay
// unwritten. The next attempt therefore starts the creation again, and the last one, with no
// fault, completes it.
TEST_F(SigningIn, CreationGoesOnOnlyAfterEveryRecordIsConfirmed) {
    for (const Fault fault : {Fault::Error, Fault::Refuse, Fault::DropAfter}) {
        game.server.Break(fault, Writes("Gold"), 1);
        EXPECT_FALSE(TrySignIn());
        game.Quit();
        EXPECT_EQ(game.Stored("DataKeys"), std::nullopt);
        EXPECT_EQ(game.Stored("IsNew"), std::nullopt);
    }
    EXPECT_TRUE(TrySignIn());
}

// Only a clear answer decides whether a player is new. A lost answer or an odd value stops the
// sign-in without a write, because creating the player anew would replace the existing records.
TEST_F(SigningIn, AnUnansweredOrOddMarkNeverCreatesThePlayerAnew) {
    Prepare();
    game.server.Break(Fault::DropBefore, Reads("IsNew"), 1);
    EXPECT_FALSE(TrySignIn());
    EXPECT_THAT(KeysOf(Writes()), IsEmpty());

    game.Store("IsNew", "maybe");
    EXPECT_FALSE(TrySignIn());
    EXPECT_THAT(KeysOf(Writes()), IsEmpty());

    game.Store("IsNew", "0");
    EXPECT_TRUE(TrySignIn());
    EXPECT_TRUE(GameData::firstIntoArean);
}

TEST_F(SigningIn, AnUnreadableRecordStopsTheSignInAndIsLeftAsItIs) {
    Account account;
    account.AddCards(40);
    for (const char* key : {"DataKeys", "UserData", "UserMonsterData1", "UserEggData", "UserShopData"}) {
        // One text is not JSON at all, the other two are valid JSON of the wrong type.
        for (const char* text : {"{\"broken", "[]", "3"}) {
            SCOPED_TRACE(std::string(key) + " = " + text);
            Prepare(account);
            game.Store(key, text);
            EXPECT_FALSE(TrySignIn());
            EXPECT_TRUE(game.Sees("存档无法读取"));
            game.Quit();
            EXPECT_EQ(game.Stored(key), text);
            // The amount serves as a witness that the other records were not replaced either.
            EXPECT_EQ(game.Stored("Gold"), "100000");
        }
    }
}

// The largest float is about 3.4e38, so 1e39 does not fit. That is harmless in a field the game
// does not read and in a card it does not know, but not in one it has to load.
TEST_F(SigningIn, ANumberBeyondAFloatsRangeStopsOnlyWhereAFloatIsRead) {
    Account account;
    account.AddCards(30);
    Prepare(account);
    for (const char* key : {"UserData", "UserMonsterData0", "UserEggData", "UserShopData"}) {
        // Cuts off the opening brace and puts one back with the extra field behind it, which
        // leaves the rest of the record unchanged.
        game.Store(key, R"({"later":1e39,)" + game.Stored(key).value().substr(1));
    }
    constexpr char kSetAside[] = R"({"ID":77,"MID":9999,"f2":1e+39,"f3":1e-50})";
    game.Store("UserMonsterData1", std::string(R"({"InfosList":[)") + kSetAside + "]}");
    ASSERT_TRUE(TrySignIn());
    // Saving rewrites the pages. Without it the check below would only find the text that was put
    // there.
    GameData::SaveUserMonsterCardData(false);
    game.WaitForSaves();
    EXPECT_THAT(game.Stored("UserMonsterData1").value(), testing::HasSubstr(kSetAside));

    std::string page = game.Stored("UserMonsterData0").value();
    // The 9 is the length of "t_exp":0 with its quotes, so just the value of the first card found
    // changes.
    page.replace(page.find(R"("t_exp":0)"), 9, R"("t_exp":1e39)");
    game.Store("UserMonsterData0", page);
    EXPECT_FALSE(TrySignIn());
    EXPECT_TRUE(game.Sees("存档无法读取"));
    EXPECT_THAT(Log::Recent(),
                testing::Contains(testing::Field(&LogLine::text, testing::HasSubstr("t_exp"))));
}

TEST_F(SigningIn, ASignInThatStopsWritesNothing) {
    Account account;
    account.AddCards(30);
    account.cards.back()->ID = 1;
    // Page 0 is full, with a duplicate to drop, and the page after it is missing; the profile's name is to be
    // repaired; the list of created keys lacks a key that is stored and one that is not. Each would be
    // written, but for a record that cannot be read.
    game.server.Break(Fault::Refuse, Reads("UserMonsterData1"));
    game.server.Break(Fault::Refuse, Reads("BigGiftBag"));
    for (const char* key : {"UserData", "UserMonsterData0", "UserEggData", "UserShopData", "Gold"}) {
        SCOPED_TRACE(key);
        Prepare(account);
        // Leaves out "UserBattleRecordInfo" and "BigGiftBag", so that the sign-in has keys to add.
        game.Store("DataKeys", json::ToJson(DataKeys{{"UserData", "UserEggData", "UserMonsterData",
                                                      "UserShopData", "TeamData", "Gold"}}));
        game.Store("DefaultNickName", "0");
        // Comes after Prepare, which writes the whole account and would repair the record again.
        game.Store(key, "{\"broken");
        EXPECT_FALSE(TrySignIn());
        // Quits first, so that a save made on the way out would be counted too.
        game.Quit();
        EXPECT_THAT(KeysOf(Writes()), IsEmpty());
        EXPECT_THAT(KeysOf({"OperateMonsterData"}), IsEmpty());
    }
}

TEST_F(SigningIn, ADefaultForAnUnlistedKeyNeverOverwritesWhatTheSignInSaved) {
    // A damaged key list, and no profile: the sign-in makes one and saves it with its name repaired.
    game.Store("IsNew", "1");
    game.Store("DataKeys", json::ToJson(DataKeys{{"UserMonsterData"}}));
    game.Store("UserMonsterData0", json::ToJson(UserMonsterInfos{}));
    ASSERT_TRUE(TrySignIn());
    game.Quit();
    EXPECT_THAT(game.server.Calls(Writes("UserData")), Not(IsEmpty()));
    // An empty value would be the default for an unlisted key, written over the profile that the
    // sign-in had just saved.
    for (const ServerCall& call : game.server.Calls(Writes("UserData"))) EXPECT_NE(call.value, "");
    EXPECT_EQ(ListedKeys().back(), "DefaultNickName");
}

// Both causes stop the sign-in but have their own notice. The fault is used up by the first
// launch, so the second gets past the mark and fails on the damaged egg record.
TEST_F(SigningIn, WhenItStopsThePlayerIsToldWhyAndCanQuit) {
    const auto expectNotice = [this](const std::string& text) {
        game.Launch();
        game.RunUntilSeen(text);
        game.Run(1);
        game.Snapshot("sign_in_stopped");
        game.PressText("确认");
        EXPECT_TRUE(Application::QuitRequested());
        game.Quit();
    };
    Prepare();
    game.server.Break(Fault::Error, Reads("IsNew"), 1);
    expectNotice("服务器正在维护中...");
    game.Store("UserEggData", "{\"broken");
    expectNotice("存档无法读取");
}

// The failed write leaves the list ending with the old key. The next start tries again, and only
// then is the key added.
TEST_F(SigningIn, AKeyIsListedOnlyOnceItWasWritten) {
    game.SignIn();
    game.server.Break(Fault::Error, Writes("DefaultNickName"), 1);
    game.Restart();
    EXPECT_EQ(ListedKeys().back(), "BigGiftBag");
    game.Restart();
    EXPECT_EQ(ListedKeys().back(), "DefaultNickName");
}

TEST_F(SigningIn, NothingIsStampedOrSavedFromAnEarlyDefaultProfile) {
    Account account;
    account.profile.HighestLevel = 9;
    Prepare(account);
    game.Boot();
    // Before the profile is read the game holds a default one, with stage 1. Saving that would
    // wipe out the player's stage 9, so the save must send nothing.
    game.server.Break(Fault::Error, Reads("UserData"), 1);
    EXPECT_EQ(SaveData::Profile().HighestLevel, 1);
    GameData::SaveUserData(false);
    game.Run(5);
    EXPECT_THAT(KeysOf(Writes()), IsEmpty());

    game.SignIn();
    EXPECT_EQ(SaveData::Profile().HighestLevel, 9);
    EXPECT_EQ(game.Stored().profile.HighestLevel, 9);
}

TEST_F(SigningIn, QuittingEndsASignInThatHangs) {
    Prepare();
    game.Boot();
    game.server.Break(Fault::Hold, Reads("UserEggData"));
    LoadLocalServerData::Instance().ConfirmRequestService();
    // Makes sure the read is really hanging before the game quits; otherwise the sign-in might not
    // have got that far.
    game.server.WaitUntilHeld();
    game.Quit();
    EXPECT_THAT(KeysOf(Writes()), IsEmpty());
}

}  // namespace
}  // namespace quorix
