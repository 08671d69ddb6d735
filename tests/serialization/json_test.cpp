/*
 * Fixes the JSON text that records are stored as and the way it is read back. Small record types
 * stand for the shapes that occur: nested, optional, listed, and kept in their stored form. ToJson
 * writes the fields named in QUORIX_RECORD in that order, and FromJson matches them by name and
 * starts from the type's defaults. The remaining tests cover exact numbers, error messages with a
 * path to the field, the dictionary wrapper and the names of enum members.
 */
#include "engine/json/json.h"

#include <gmock/gmock.h>

#include <cmath>

#include "framework/all_enum.h"
#include "framework/serialization/serialization.h"

namespace quorix {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The defaults differ from zero on purpose, so a test can tell a default card from the zeros
// written for an empty slot.
struct Card {
    int MID = 7;
    std::string GROUP = "0";
    std::array<int, 2> rolls{1, 2};

    QUORIX_RECORD(Card, MID, GROUP, rolls)
};

struct Profile {
    std::string NickName;
    bool first = true;
    float t_exp = 0;
    // Missing from QUORIX_RECORD below, so it is neither written nor read.
    int unstored = 5;
    AllEnum::BuffOverlap overlap = AllEnum::BuffOverlap::None;
    std::vector<std::shared_ptr<Card>> team;
    std::optional<Card> spare;

    QUORIX_RECORD(Profile, NickName, first, t_exp, overlap, team, spare)
};

// When KeptObject returns a value, that object is written in place of the fields.
struct Kept {
    int MID = 7;
    std::optional<json::StoredObject> stored;

    std::optional<json::StoredObject> KeptObject() const { return stored; }

    QUORIX_RECORD(Kept, MID)
};

struct KeptList {
    std::vector<Kept> InfosList;

    QUORIX_RECORD(KeptList, InfosList)
};

TEST(Json, WritesTheStoredFormExactly) {
    const Profile profile{.NickName = "游 \"客\"\n",
                          .t_exp = 0.1f,
                          .overlap = AllEnum::BuffOverlap::StackedLayer,
                          .team = {std::make_shared<Card>(), nullptr}};
    // The text has no spaces, enums are written as numbers, and quotes and newlines are escaped
    // while Chinese characters stay as they are. An empty pointer or optional is not written as
    // null but as a card of zeros with an empty array.
    EXPECT_EQ(json::ToJson(profile),
              R"({"NickName":"游 \"客\"\n","first":true,"t_exp":0.1,"overlap":40,)"
              R"("team":[{"MID":7,"GROUP":"0","rolls":[1,2]},{"MID":0,"GROUP":"","rolls":[]}],)"
              R"("spare":{"MID":0,"GROUP":"","rolls":[]}})");
    // A null record at the top level gives an empty text, unlike a null inside a record.
    EXPECT_EQ(json::ToJson(static_cast<const Profile*>(nullptr)), "");
}

TEST(Json, AnEmptySlotComesBackAsARecordOfZeros) {
    // The round trip does not preserve emptiness: a null slot returns as a real card with MID 0,
    // not the default 7.
    const auto profile = json::FromJson<Profile>(json::ToJson(Profile{.team = {nullptr}}));
    ASSERT_TRUE(profile.team.at(0) && profile.spare);
    EXPECT_EQ(profile.team[0]->MID, 0);
    EXPECT_EQ(profile.spare->GROUP, "");
    // A null in the text also produces an object, so readers of the list never meet an empty
    // pointer here.
    EXPECT_NE(json::FromJson<Profile>(R"({"team":[null]})").team.at(0), nullptr);
}

TEST(Json, ReadsByNameAndKeepsWhatTheTextLeavesOut) {
    Profile profile{.NickName = "old", .unstored = 9, .team = {nullptr, nullptr}};
    // Unknown names such as "extra" are skipped, and so is "unstored", which is no recorded field.
    // The list is replaced and not merged: two slots become one.
    json::FromJsonOverwrite(R"( {"overlap":40, "unstored":1, "extra":[{}], "t_exp":2, "team":[{"MID":3}]} )",
                            profile);
    EXPECT_EQ(profile.NickName, "old");
    EXPECT_EQ(profile.unstored, 9);
    EXPECT_EQ(profile.overlap, AllEnum::BuffOverlap::StackedLayer);
    EXPECT_EQ(profile.t_exp, 2);
    ASSERT_EQ(profile.team.size(), 1u);
    // The new card starts from its own defaults, so GROUP and rolls have their usual values
    // although the text gives only MID.
    EXPECT_EQ(json::ToJson(*profile.team[0]), R"({"MID":3,"GROUP":"0","rolls":[1,2]})");
}

TEST(Json, DecimalsReadBackBitForBit) {
    using Limits = std::numeric_limits<float>;
    std::vector<float> values{-0.3f, 1e-30f, 3.4e38f, 16777216.0f, Limits::max(), Limits::lowest(),
                              Limits::denorm_min(), std::nextafter(1.0f, 0.0f),
                              // By way of a double, its text would read as the float next to it.
                              7.038531e-26f};
    // Repeated adding of 0.1 collects rounding errors, which gives values whose shortest exact
    // text is not a neat decimal.
    for (float sum = 0; sum < 3; sum += 0.1f) values.push_back(sum);
    EXPECT_EQ(json::FromJson<Serialization<float>>(json::ToJson(Serialization(values))).ToList(), values);
}

TEST(Json, WhatCannotBeWrittenAsItIsStillReadsBack) {
    // The broken byte becomes a replacement character and NaN becomes 0, so the result is valid
    // JSON that can be loaded again.
    const auto profile = json::FromJson<Profile>(json::ToJson(Profile{.NickName = "a\xE6", .t_exp = NAN}));
    EXPECT_EQ(profile.NickName, "a\uFFFD");
    EXPECT_EQ(profile.t_exp, 0);
}

// The path in a message leads through list indexes and nested records, as in
// "Profile.team[1].MID". A number too large for a double makes the whole text invalid, even in an
// unknown field. Where "spare" occurs twice, the last one counts, so its 1e+39 is reported and not
// the 0.2 of the first.
TEST(Json, ABadTextNamesTheRecordAndTheField) {
    // Deep enough to exhaust the stack if the reader called itself for every bracket; the text
    // must instead fail like any other that is not an object.
    constexpr int kDeep = 100'000;
    const std::pair<std::string, std::string> cases[] = {
        {"", "Profile: not valid JSON"},
        {R"({"NickName":"cut)", "Profile: not valid JSON"},
        {R"({"later":1e309})", "Profile: not valid JSON"},
        {R"({"t_exp":1e39})", "Profile.t_exp: expected a number that a 32-bit float can hold, found 1e39"},
        {R"({"t_exp":-3.4028236e38})", "Profile.t_exp: expected a number that a 32-bit float can hold"},
        {"null", "Profile: expected an object"},
        {std::string(kDeep, '[') + std::string(kDeep, ']'), "Profile: expected an object"},
        {R"({"NickName":3})", "Profile.NickName: expected a string, found 3"},
        {R"({"first":"1"})", "Profile.first: expected true or false"},
        {R"({"overlap":"None"})", "Profile.overlap: expected a 32-bit integer"},
        {R"({"team":{}})", "Profile.team: expected an array"},
        {R"({"team":[{},{"MID":2147483648}]})", "Profile.team[1].MID: expected a 32-bit integer"},
        {R"({"spare":{"MID":1.5}})", "Profile.spare.MID: expected a 32-bit integer"},
        // A decimal is named as it stands in the text, not as the float or double that it was read as.
        {R"({"spare":{"MID":0.1}})", "Profile.spare.MID: expected a 32-bit integer, found 0.1"},
        {R"({"team":[{"t":[0.5],"MID":1},{"MID":1e-45}]})",
         "Profile.team[1].MID: expected a 32-bit integer, found 1e-45"},
        {R"({"spare":{"MID":0.2},"MID":0.3,"spare":{"rolls":[1],"MID":1e+39}})",
         "Profile.spare.MID: expected a 32-bit integer, found 1e+39"},
        {R"({"spare":{"rolls":[1,2,3]}})", "Profile.spare.rolls: expected at most 2 elements"},
    };
    for (const auto& bad : cases) {
        EXPECT_THAT([&] { json::FromJson<Profile>(bad.first); },
                    ThrowsMessage<json::Error>(HasSubstr(bad.second)));
        // The Try form reports the same failures as an empty result.
        EXPECT_FALSE(json::TryFromJson<Profile>(bad.first));
    }
}

TEST(Json, ANumberBeyondAFloatsRangeStopsOnlyAFloatThatReadsIt) {
    const auto profile =
        json::FromJson<Profile>(R"({"t_exp":3.40282356e38,"later":1e39,"tiny":-1e-50,"team":[{"a":1e300}]})");
    // This decimal is slightly above the largest float but still rounds to it, whereas
    // 3.4028236e38 in the test above is past the halfway point and refused. The out-of-range
    // numbers under unread names do no harm.
    EXPECT_EQ(profile.t_exp, std::numeric_limits<float>::max());
    // Too small for a float is no error: the value becomes 0.
    EXPECT_EQ(json::FromJson<Profile>(R"({"t_exp":1e-50})").t_exp, 0);
    // 2^60 + 2^36 + 1 is nearer to 2^60 + 2^37 than to 2^60, though a double would round it to 2^60.
    EXPECT_EQ(json::FromJson<Profile>(R"({"t_exp":1152921573326323713})").t_exp, 0x1.000002p60f);
    // Kept, it keeps such a number; an integer beyond 64 bits becomes the nearest double.
    const auto kept = json::StoredObject::ElementsOf(
        R"({"InfosList":[{"f2":1e39,"f3":1e-50,"i":123456789012345678901234567890}]})", "InfosList");
    // Stored numbers are written from their 64-bit form, so values outside a float's range
    // survive.
    EXPECT_EQ(json::ToJson(KeptList{{{.stored = kept.at(0)}}}),
              R"({"InfosList":[{"f2":1e+39,"f3":1e-50,"i":1.2345678901234568e+29}]})");
}

TEST(Json, AFailedOverwriteChangesNothing) {
    Profile profile{.NickName = "old"};
    // NickName comes first and is valid, so a reader that filled the record as it went would
    // already have changed it when "first" fails.
    EXPECT_THROW(json::FromJsonOverwrite(R"({"NickName":"new","first":0})", profile), json::Error);
    EXPECT_EQ(profile.NickName, "old");
}

TEST(Json, AKeptObjectIsWrittenAsItWasStoredInPlaceOfTheFields) {
    const auto stored = json::StoredObject::ElementsOf(
        R"( {"InfosList": [ {"z":0.123456789012, "MID":18446744073709551615, "GROUP":"3", "t":["é",{}]},)"
        R"( {"MID":1}, null ], "next":1} )",
        "InfosList");
    ASSERT_EQ(stored.size(), 3u);
    // With returns a changed copy, since stored[0] is written below with its old GROUP. It
    // replaces a value that is present but adds none: {"MID":1} and null come out unchanged. The
    // last entry has nothing stored and falls back to its fields, hence MID 7.
    const KeptList list{{{.stored = stored[0].With("GROUP", "5")},
                         {.stored = stored[1].With("GROUP", "5")},
                         {.stored = stored[2].With("GROUP", "5")},
                         {.stored = stored[0]},
                         {}}};
    // Unknown fields, their order and numbers too big for an int or too fine for a float all
    // survive, because the object never passes through the record's own fields.
    EXPECT_EQ(json::ToJson(list),
              R"({"InfosList":[{"z":0.123456789012,"MID":18446744073709551615,"GROUP":"5","t":["é",{}]},)"
              R"({"MID":1},null,{"z":0.123456789012,"MID":18446744073709551615,"GROUP":"3","t":["é",{}]},)"
              R"({"MID":7}]})");
    // The cases are a root that is no object, a member that is no array, and a text that breaks
    // off.
    for (const char* bad : {"[]", R"({"InfosList":{}})", R"({"InfosList":[)"}) {
        EXPECT_THROW(json::StoredObject::ElementsOf(bad, "InfosList"), json::Error) << bad;
    }
}

TEST(Json, ADictionaryTravelsAsTwoLists) {
    using Dictionary = SerializationDictionary<std::string, int>;
    EXPECT_EQ(json::ToJson(Dictionary({{"a", 1}, {"b", 2}})), R"({"keys":["a","b"],"values":[1,2]})");
    // Keys and values are paired by position, and "b" is dropped because it has no value.
    EXPECT_THAT(json::FromJson<Dictionary>(R"({"keys":["a","b"],"values":[1]})").ToDictionary(),
                testing::ElementsAre(testing::Pair("a", 1)));
}

TEST(EnumUtils, ListsAndNamesMembers) {
    using namespace AllEnum;
    EXPECT_EQ(EnumUtils::GetEnumLength<SelectTarget>(), 31);
    EXPECT_EQ(EnumUtils::GetEnumLength<ShieldValueSourceType>(), 1);
    EXPECT_THAT(EnumUtils::GetEnumValues<SkillPosType>(),
                testing::ElementsAre(SkillPosType::Skill_1, SkillPosType::Skill_2, SkillPosType::Skill_3));
    EXPECT_EQ(EnumUtils::GetName(ModiferType::ReBirth), "ReBirth");
    // A number that belongs to no member gives an empty name and does not throw.
    EXPECT_EQ(EnumUtils::GetName(static_cast<AttributeValueType>(110)), "");
    EXPECT_EQ(EnumUtils::Parse<EggRareType>("SR"), EggRareType::SR);
    // The whole name must match; the beginning of "SR" is not enough.
    EXPECT_FALSE(EnumUtils::Parse<EggRareType>("S"));
}

}  // namespace
}  // namespace quorix
