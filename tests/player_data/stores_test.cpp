/*
 * Checks how the stores behind SaveData load, repair, keep and save a player's records, against
 * the test server and the local files. A typical test puts a text on the server, signs in again so
 * that memory is rebuilt from it, changes something, and compares what is stored afterwards. Saves
 * finish later than the calls that start them, so Settle must come before stored texts or calls
 * are inspected. Entries that this build cannot use are kept out of the lists but must return to
 * storage unchanged.
 */
#include <functional>

#include "engine/core/log.h"
#include "framework/my_tool.h"
#include "framework/serialization/assets_path.h"
#include "framework/serialization/file_tool.h"
#include "framework/serialization/json_serializaed.h"
#include "player_data/player_fixture.h"

namespace quorix {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

using Stores = Player;

// The date and volume members are not stored themselves; the save writes them to their text twins
// and the load reads them back. A date that was not set comes back as the default DateTime.
TEST_F(Stores, DatesAndVolumesSurviveThroughTheirTexts) {
    UserInfo& saved = SaveData::Profile();
    saved.CreateDate = DateTime(2026, 3, 7, 9, 5, 0);
    saved.audioSliderValue = 0.25f;
    saved.audioSliderLastValue = 0.3f;
    saved.musicSliderLastValue = 0.8f;
    GameData::SaveUserData(false);
    SignInAgain();

    // Fetched anew, because signing in again discards the records that the earlier reference was
    // taken from.
    const UserInfo& loaded = SaveData::Profile();
    EXPECT_EQ(loaded.CreateDate, DateTime(2026, 3, 7, 9, 5, 0));
    EXPECT_EQ(loaded.LoginDate, DateTime{});
    EXPECT_EQ(loaded.audioSliderLastValue, 0.3f);
    EXPECT_EQ(loaded.musicSliderLastValue, 0.8f);
    EXPECT_EQ(MyTool::GetAudioVolume(), 0.25f);
}

TEST_F(Stores, TheLoadRepairsTeamsAndPassesOverUnreadableTwins) {
    OwnCards(7);
    // With cards 1 to 7 owned, slots 0 to 5 form the first team: the second and third 5 are
    // duplicates and become 0. The next team may use 5 again, but 44 is not owned and becomes 0,
    // as do the slots missing from the list.
    server.Store("me", "UserData",
                 R"({"userMonsterCardTeamInfos":[5,5,0,7,5,0,5,44],"LoginDateStr":"soon",)"
                 R"("audioSliderStr":"nan","musicSliderStr":"7"})");
    SignInAgain();
    UserInfo& profile = SaveData::Profile();
    EXPECT_THAT(GameData::GetCurrentTeamIndexInfos(), ElementsAre(5, 0, 0, 7, 0, 0));
    GameData::curTeamIndex = 1;
    EXPECT_THAT(GameData::GetCurrentTeamIndexInfos(), ElementsAre(5, 0, 0, 0, 0, 0));
    // Neither "nan" nor "7" is a usable volume, and both end as 1.
    EXPECT_EQ(profile.audioSliderValue, 1);
    EXPECT_EQ(profile.musicSliderValue, 1);
}

TEST_F(Stores, TheGuestNameStandsUnlessOneWasChosenOrTheServerCannotSay) {
    // Each case holds the server's answer about the name mark, the expected name and the number of
    // profile saves. Only "0" with "1" confirms a chosen name. The last answer settles nothing, so
    // the name stays and nothing is saved.
    const std::tuple<KeyReply, const char*, size_t> cases[] = {
        {{"0", "1"}, "小明", 1}, {{"0", "0"}, "游 客", 1}, {{"1", ""}, "游 客", 1}, {{"2", ""}, "小明", 0}};
    for (const auto& [mark, name, saves] : cases) {
        GameData::Reset();
        // The count starts afresh for each case, so the saves of one are not added to the next.
        server.ForgetCalls();
        UserData& store = SaveData::Instance().GetUserData();
        EXPECT_EQ(store.ReadRemoteServerInfos(R"({"NickName":"小明"})", mark).NickName, name);
        Settle();
        EXPECT_THAT(server.Calls(Writes("UserData")), SizeIs(saves));
    }
}

// The three records fail in different ways: an error reply, a text that does not parse and a lost
// request. Saving the defaults left in memory would overwrite the player's real records, so
// neither a general save nor a gold save may write anything.
TEST_F(Stores, DefaultsForRecordsThatCouldNotBeReadAreNeverSaved) {
    GameData::Reset();
    server.Break(Fault::Error, Reads("UserData"));
    server.Store("me", "UserEggData", "{broken");
    server.Break(Fault::DropBefore, Reads("UserShopData"));
    const UserInfo& profile = SaveData::Profile();
    EXPECT_EQ(profile.NickName, "");
    SaveData::Eggs().GetInfos();
    SaveData::Shop().GetInfos();
    SaveData::Cards().AddOne(NewCard(), true);

    SaveData::Instance().SaveAllData();
    GameData::SaveUserGoldNum();
    Settle();
    EXPECT_THAT(server.Calls(Writes()), IsEmpty());

    SaveData::Instance().GetUserData().ReadRemoteServerInfos(Stored("UserData"));
    // The reference was taken before the readable text came in, so this also shows that a read
    // fills the existing profile in place.
    EXPECT_EQ(profile.NickName, "小明");
}

// The profile is fetched without a full sign-in and saved at once. The save rewrites the texts
// from the typed members, so these must be filled during the fetch, or defaults would replace the
// stored date and volume.
TEST_F(Stores, AProfileFetchedEarlyIsSavedWithItsOwnDatesAndVolumes) {
    GameData::Reset();
    server.Store("me", "UserData", R"({"CreateDateStr":"2026/03/07 09:05:00","audioSliderStr":"0.5"})");
    SaveData::Profile();
    GameData::SaveUserData(false);
    Settle();
    const auto stored = json::FromJson<UserInfo>(Stored("UserData"));
    EXPECT_EQ(stored.CreateDateStr, "2026/03/07 09:05:00");
    EXPECT_EQ(stored.audioSliderStr, "0.5");
}

// The text is valid JSON but has a number where the list belongs. The throw must come before the
// current eggs are touched, so the one egg is still there.
TEST_F(Stores, AnUnreadableTextChangesNothing) {
    OwnEgg("N");
    EXPECT_THROW(SaveData::Eggs().ReadRemoteServerInfos(R"({"InfosList":7})"), json::Error);
    EXPECT_THAT(Eggs(), SizeIs(1));
}

TEST_F(Stores, EggsAndOffersOfUnknownKindsAreLeftOut) {
    server.Store(
        "me", "UserEggData",
        R"({"InfosList":[{"ID":9},{"ID":1,"cardId":9999},{"ID":1,"atkRan":900},{"ID":2,"newIs":"1"}]})");
    server.Store(
        "me", "UserShopData",
        R"({"InfosList":[{"ID":0,"selfID":9999,"shopType":"Card"},{"ID":1,"selfID":1,"shopType":"Egg"},)"
        R"({"ID":2,"selfID":1,"shopType":"Card","gold":-5},{"ID":3,"selfID":1,"shopType":"Card"}]})");
    SignInAgain();
    ASSERT_THAT(Eggs(), SizeIs(1));
    // No egg in the text has a newIs of "0", so loading sets this value.
    EXPECT_EQ(Eggs()[0]->newIs, "0");
    // Only offer 3 survives: the others have an unknown card, no egg to sell or a negative price.
    // Looking up a dropped identifier gives null.
    EXPECT_THAT(SaveData::Shop().GetInfos().InfosList, SizeIs(1));
    EXPECT_TRUE(SaveData::Shop().GetShopItemInfoFromID(3));
    EXPECT_FALSE(SaveData::Shop().GetShopItemInfoFromID(0));
    EXPECT_THAT(Log::Recent(), testing::Contains(testing::Field(&LogLine::text, "UserShopInfo == null")));
}

/// An egg of a monster that this build does not know, with a member that it does not read.
constexpr char kUnknownEgg[] =
    R"({"ID":1,"Count":3,"newIs":"1","cardId":9999,"atkRan":2,"bloRan":0,"defRan":0,"shiny":1})";

// The eggs are joined as they stand, with a comma before each but the first, so a stored text can
// be compared character by character.
std::string EggList(const std::vector<std::string>& eggs) {
    std::string list;
    for (const std::string& egg : eggs) list += (list.empty() ? "" : ",") + egg;
    return R"({"InfosList":[)" + list + "]}";
}

TEST_F(Stores, EggsThatCannotHatchTakeNoNestAndAreStoredAgainUnchanged) {
    // The first egg has a known kind but an unknown monster; the second has an unknown kind, an
    // unusual key order and nested members. Rebuilding either from UserEggInfo would lose or
    // reorder something.
    const std::vector<std::string> kept{kUnknownEgg, R"({"Count":40,"ID":9,"later":{"b":[],"a":0.1}})"};
    server.Store("me", "UserEggData", EggList(kept));

    SignInAgain();
    EXPECT_THAT(Eggs(), IsEmpty());
    // The list can be filled to its limit although two more eggs are set aside, so those do not
    // count towards IsFull. The stored record then holds the limit plus two.
    for (int nest = 0; nest < ConstData::userEggMaxCount; ++nest) OwnEgg("N");
    EXPECT_THAT(Eggs(), SizeIs(ConstData::userEggMaxCount));
    EXPECT_TRUE(SaveData::Eggs().IsFull());
    Settle();
    EXPECT_THAT(json::FromJson<UserEggInfos>(Stored("UserEggData")).InfosList,
                SizeIs(ConstData::userEggMaxCount + 2));

    // Opening every usable egg turns each into a card, and the record shrinks back to exactly the
    // two eggs that were set aside.
    GameData::AddOpenEggInfo(Eggs());
    Settle();
    SignInAgain();
    EXPECT_THAT(Eggs(), IsEmpty());
    EXPECT_THAT(Owned(), SizeIs(ConstData::userEggMaxCount));
    EXPECT_EQ(Stored("UserEggData"), EggList(kept));
}

TEST_F(Stores, EggsSetAsideWhenFetchedOrReadFromTheLocalCopyAreStoredAgainUnchanged) {
    // The reads return void because ASSERT_TRUE needs that; a failed one leaves only the lambda,
    // and the loop goes on.
    const std::pair<const char*, std::function<void()>> reads[] = {
        {"fetched", [] { SaveData::Eggs().GetInfos(); }},
        {"local copy", [] { ASSERT_TRUE(SaveData::Eggs().ReadLocalInfos()); }},
    };
    FileTool::WriteFile(EggList({kUnknownEgg}), AssetsPath::PersPath::USER_EGG_DATA(),
                        SaveData::Eggs().fileName, JsonSerializaed::extension);
    for (const auto& [name, read] : reads) {
        SCOPED_TRACE(name);
        // Written again for each way of reading, since the previous round saved its own egg into
        // this record.
        server.Store("me", "UserEggData", EggList({kUnknownEgg}));
        GameData::Reset();
        GameData::MonsterClassify();
        read();
        const EggPtr owned = OwnEgg("N");
        Settle();
        // Usable eggs come first in the stored list, and those set aside follow.
        EXPECT_EQ(Stored("UserEggData"), EggList({json::ToJson(*owned), kUnknownEgg}));
    }
}

TEST_F(Stores, TheLocalCopySetsAsideAndKeepsWhatThisBuildCannotUse) {
    // A missing file reads as an empty text, so a save that wrote nothing shows up as a mismatch.
    const auto localCopy = [](const std::string& folder, const std::string& fileName) {
        return FileTool::ReadFile(FileTool::Join(folder, fileName) + JsonSerializaed::extension).value_or("");
    };
    const std::string eggFolder = AssetsPath::PersPath::USER_EGG_DATA();
    FileTool::WriteFile(EggList({kUnknownEgg}), eggFolder, SaveData::Eggs().fileName,
                        JsonSerializaed::extension);
    ASSERT_TRUE(SaveData::Eggs().ReadLocalInfos());
    EXPECT_THAT(Eggs(), IsEmpty());
    const EggPtr owned = OwnEgg("N");
    SaveData::Eggs().SaveLocalInfos();
    EXPECT_EQ(localCopy(eggFolder, SaveData::Eggs().fileName), EggList({json::ToJson(*owned), kUnknownEgg}));

    constexpr char kUnknownCard[] =
        R"({"MID":9999,"ID":2,"GROUP":"4","LV":7,"aura":{"z":[0.5,"天"],"a":null}})";
    const std::string cards = std::string(R"({"InfosList":[{"ID":1,"MID":1},)") + kUnknownCard + "]}";
    const std::string cardFolder = AssetsPath::PersPath::USER_MONSTER_DATA();
    FileTool::WriteFile(cards, cardFolder, SaveData::Cards().fileName, JsonSerializaed::extension);
    const std::pair<const char*, std::function<void()>> reads[] = {
        {"local copy", [] { ASSERT_TRUE(SaveData::Cards().ReadLocalInfos()); }},
        {"given text", [&cards] { SaveData::Cards().ReadLocalServerInfos(cards); }},
    };
    for (const auto& [name, read] : reads) {
        SCOPED_TRACE(name);
        GameData::Reset();
        GameData::MonsterClassify();
        read();
        EXPECT_EQ(SaveData::Cards().Count(), 1);
        // With the old file gone, the unknown card can reach the new one only from what the store
        // kept in memory.
        FileTool::DeleteFile(FileTool::Join(cardFolder, SaveData::Cards().fileName),
                             JsonSerializaed::extension);
        SaveData::Cards().SaveLocalInfos();
        EXPECT_THAT(localCopy(cardFolder, SaveData::Cards().fileName), HasSubstr(kUnknownCard));
    }
}

// The offer is saved first, then each save fails. The level changes only after the profile's save
// has failed, so finding 4 on the server shows that the repeat sends the current state and not the
// text that failed.
TEST_F(Stores, AFailedSaveIsRepeatedFromTheCurrentState) {
    const auto offer = std::make_shared<UserShopInfo>(0, 1, "Card", "N", 100, nullptr);
    SaveData::Shop().AddOne(offer);
    server.Break(Fault::Error);
    GameData::SaveUserData(false);
    offer->MarkSold(0);
    SaveData::Shop().OperateShopData({offer->ToJson()});
    Settle();
    SaveData::Profile().LastLevel = 4;
    Recover();
    SignInAgain();
    EXPECT_EQ(SaveData::Profile().LastLevel, 4);
    EXPECT_TRUE(SaveData::Shop().GetShopItemInfoFromID(0)->buyIs);
}

TEST_F(Stores, TheLocalCopyReadsBack) {
    UserData& store = SaveData::Instance().GetUserData();
    EXPECT_FALSE(store.ReadLocalInfos());
    store.GetInfo().musicSliderValue = 0.5f;
    store.SaveLocalInfos();
    // Clears the volume in memory, so the 0.5 below can only come from the file. Before the first
    // local save there is nothing to read, and ReadLocalInfos gives false.
    store.UpdateInfos({});
    ASSERT_TRUE(store.ReadLocalInfos());
    EXPECT_EQ(store.GetInfo().musicSliderValue, 0.5f);
}

}  // namespace
}  // namespace quorix
