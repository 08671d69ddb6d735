/*
 * Checks how design records turn from JSON into structs and back, and how the tables find, cache
 * and list them. The first two tests work on bare values. The others use a fixture that points
 * Resources at a temporary folder, where they put records through SaveInfo or as raw text. A table
 * answers from its cache before it looks at a file, so the order of saving and looking up decides
 * what a test sees.
 */
#include <gmock/gmock.h>

#include "data/design/legacy_records.h"
#include "data/design/static_data_root.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/json/json.h"
#include "framework/serialization/file_tool.h"
#include "support/temp_folder.h"

namespace quorix {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;

TEST(DesignRecords, ATextWithoutKeysGivesTheDefaults) {
    // Parsing an empty object and writing it back pins each default and the order of the members
    // at once. Some defaults are not zero, such as a hitCount of 1, so clearing the struct's
    // memory would not do.
    EXPECT_EQ(json::ToJson(json::FromJson<SkillBaseInfo>("{}")),
              R"({"ID":0,"resPath":"","name":"","des":"","SelectTarget":0,"SkillType":0,"hurtSourceType":0,)"
              R"("cost":0,"extraConst":{"type":0,"costValue":0.0},"CoolTime":0.0,"hitCount":1,)"
              R"("bonusDamage":{"type":0,"HpLessThen":0.0,"BuffID":"","StateType":0,"damageFixed":0.0},)"
              R"("IgnoreDefFixed":0,"SuckBooldFixed":0,"PassiveEventType":0,"passiveOnEnemyActionTime":1,)"
              R"("passiveCountDown":1,"percent":[],"Buffs":[],"OnCritBuffs":[],"OnEnemyDieBuffs":[]})");

    // The same nested record appears three times in the expected text below, in PropSource,
    // AttributeValue and HurtValue, and must have the same defaults in each.
    const std::string affect = R"("affect":{"signType":0,"affectType":0,"buffID":"key","buffMulNum":1.0,)"
                               R"("lossHpFixed":0.0,"lossHpUpAttributeFixed":0.0})";
    // The input has one empty modifier because an empty list would be written as [] and show none
    // of the modifier's own defaults.
    EXPECT_EQ(json::ToJson(json::FromJson<BuffInfo>(R"({"Modifiers":[{}]})")),
              R"({"ID":"","Desc":"","SelectType":230,)"
              R"("ValidCondiction":{"ValidType":0,"costBuffID":"","costBuffIDCount":0},)"
              R"("BuffTag":0,"stateType":0,"BuffOverlap":0,"MaxLimit":1,"BuffShutDownType":0,)"
              R"("PropSource":{"NumSource":0,"Num":100,"skillPosType":1,)" +
                  affect +
                  R"(},"TimeSource":{"NumSource":0,"Num":0.0,"skillPosType":1},"CallFrequency":0.0,)"
                  R"("BuffCalculate":0,"Modifiers":[{"ModiferType":0,"AttributeValue":{"attributeType":0,)"
                  R"("type":20,"IsFixed":true,"CustomFixedValue":0,"skillPosType":1,)" +
                  affect + R"(},"HurtValue":{"hurtSource":0,"NumSource":20,"FixedNum":0,"skillPosType":1,)" +
                  affect +
                  R"(},"cureValue":{"cureSource":40,"NumSource":20,"skillPosType":1,"FixedNum":0},)"
                  R"("ShieldValue":{"shieldSource":10,"NumSource":0,"skillPosType":1,"FixedNum":0},)"
                  R"("actionValue":0,"charge":{"NumSource":0,"FixedNum":0,"skillPosType":1},)"
                  R"("removeBuffType":0}],"OnEndBuffs":[],"OnDieBuffs":[]})");

    const auto level = json::FromJson<LevelInfo>("{}");
    EXPECT_EQ(level.imageName, "mon01");
    EXPECT_EQ(json::ToJson(level.info_6),
              R"({"ID":0,"Lv":1,"spell_Lv_1":1,"spell_Lv_2":1,"spell_Lv_3":1,"spellOrder":[0,0,0,0,0]})");
}

TEST(DesignRecords, ComputedMembers) {
    // Without percentages the level is 1 and not 0, though otherwise it is the length of the list.
    EXPECT_EQ(SkillBaseInfo{}.MaxLevel(), 1);
    // The extra parentheses keep the commas inside the braces from being read as further macro
    // arguments.
    EXPECT_EQ((SkillBaseInfo{.percent = {120, 140, 160}}.MaxLevel()), 3);

    const LevelInfo level{.info_1 = {.ID = 4}, .info_6 = {.ID = 9}};
    // An enemy whose ID is 0 comes back as null but keeps its place, so the list has six entries
    // here. The pointers lead into level itself and are valid as long as it lives.
    EXPECT_THAT(level.GetMonster(),
                ElementsAre(&level.info_1, nullptr, nullptr, nullptr, nullptr, &level.info_6));

    EXPECT_EQ(EggBaseInfo{.Rare = "SSR"}.RareType(), EggRareType::SSR);
    // A rarity that the enum lacks throws instead of falling back to a default.
    EXPECT_THROW(EggBaseInfo{.Rare = "UR"}.RareType(), std::invalid_argument);

    const Other::CardData original;
    Other::CardData copy;
    copy.CopyData(original);
    EXPECT_EQ(copy.monsterSkills, original.monsterSkills);
}

class DesignTables : public testing::Test {
protected:
    // Runs after the members are built, so folder_ already exists when its path is taken.
    DesignTables() { Resources::SetRoot(folder_.Path()); }

    // Gives the place where the table looks for a monster, which lets a test write text that
    // SaveInfo could not produce.
    std::string MonsterFile(int id) const {
        return folder_.File("Data/StaticData/MonsterBaseData/MonsterBaseInfo_" + std::to_string(id) + ".txt");
    }

    TempFolder folder_;
    MonsterBaseData& monsters_ = StaticDataRoot::Instance().GetMonsterBaseData();
    LevelData& levels_ = StaticDataRoot::Instance().GetLevelData();
    BuffData& buffs_ = StaticDataRoot::Instance().GetBuffData();
};

TEST_F(DesignTables, ARecordIsReadOnceAndOutlivesRelease) {
    FileTool::WriteFile(R"({"ID":12,"name":"old"})", MonsterFile(12));
    const MonsterBaseInfo* first = monsters_.GetInfoById(12);
    // Changes the file but not the cached record, which is why the next two checks differ:
    // ReadInfoById goes to the file, while GetInfoById returns the pointer from before.
    monsters_.SaveInfo({.ID = 12, .name = "new"});

    EXPECT_EQ(monsters_.ReadInfoById(12).value().name, "new");
    EXPECT_EQ(monsters_.GetInfoById(12), first);
    // The last log line says that the record came from the cache, so the lookup above did not read
    // the file again.
    EXPECT_EQ(Log::Recent().back().text, "从缓存中读取:MonsterBaseInfo_12 信息");

    // Empties the cache, so the listing below reads the file afresh and finds the new name.
    monsters_.Release();
    EXPECT_THAT(monsters_.GetAllInfos(), ElementsAre(Field(&MonsterBaseInfo::name, "new")));
    // Code may still hold pointers from before a release, so the table has to keep the old record
    // alive and unchanged.
    EXPECT_EQ(first->name, "old");
}

TEST_F(DesignTables, AMissingOrUnreadableRecordWarnsAndIsTriedAgain) {
    // A failed lookup must not be cached as null, or the last lookup in this test would fail even
    // though the file is good by then.
    EXPECT_EQ(monsters_.GetInfoById(3), nullptr);
    EXPECT_THAT(Log::Recent().back().text,
                HasSubstr("[Path]:Data/StaticData/MonsterBaseData/MonsterBaseInfo_3.txt"));

    // Text where a number belongs: the record is refused as a whole, and the warning names the
    // member at fault.
    FileTool::WriteFile(R"({"attack":"high"})", MonsterFile(3));
    EXPECT_EQ(monsters_.GetInfoById(3), nullptr);
    EXPECT_THAT(Log::Recent().back().text, HasSubstr("MonsterBaseInfo.attack"));

    monsters_.SaveInfo({.ID = 3});
    EXPECT_NE(monsters_.GetInfoById(3), nullptr);
}

TEST_F(DesignTables, AllMonstersComeInCacheOrderAcrossGaps) {
    // Saving alone caches nothing. Record 150 has a file too but lies past the end of the listing,
    // so it is missing from the result.
    for (const int id : {1, 41, 149, 150}) monsters_.SaveInfo({.ID = id});
    // Caches 41 ahead of the rest. The listing then adds 1 and 149 behind it, skipping the ids
    // without a file.
    monsters_.GetInfoById(41);
    const auto kind = [](int id) { return Field(&MonsterBaseInfo::ID, id); };
    EXPECT_THAT(monsters_.GetAllInfos(), ElementsAre(kind(41), kind(1), kind(149)));
}

TEST_F(DesignTables, AllLevelsStopAtTheFirstGap) {
    // Level 3 is left out on purpose: the listing ends there, and level 4 stays out although the
    // next line caches it.
    for (const int number : {1, 2, 4}) levels_.SaveInfo({.level = number});
    levels_.GetInfoById(4);
    EXPECT_THAT(levels_.GetAllInfos(), ElementsAre(Field(&LevelInfo::level, 1), Field(&LevelInfo::level, 2)));
    EXPECT_EQ(levels_.GetCount(), 2);
}

TEST_F(DesignTables, BuffKeysAreTexts) {
    // As numbers "00" and "0" would be equal; as texts they are different keys.
    buffs_.SaveInfo({.ID = "00"});
    EXPECT_NE(buffs_.GetInfoById("00"), nullptr);
    EXPECT_EQ(buffs_.GetInfoById("0"), nullptr);
}

}  // namespace
}  // namespace quorix
