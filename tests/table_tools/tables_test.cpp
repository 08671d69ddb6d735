/*
 * Reads small design tables into buffs, skill kits and stages and checks the results and the error
 * messages. Built reads them in order of dependence: moves need the buffs, the kit needs both, and
 * the stage needs a roster holding that kit. The tests inspect the built objects, or spoil one
 * table of Sources and expect a TableError.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "tables/progression.h"

namespace quorix::content {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Bars stand for tabs, which would be invisible here.
Table MakeTable(const std::string& file, std::string text) {
    std::ranges::replace(text, '|', '\t');
    return Table::Parse(text, file);
}

/// A small set of tables; a test adds a row to one of them.
struct Sources {
    // Buffs and moves carry a header and end in a newline, so a row can be appended; kit and stage
    // are one row each, and Built puts their header in front.
    std::string buffs = R"(id|name|target|tag|chance|seconds|overlap|effects|options
mana||Self||||None|Charge 1
poison|中毒||DeBuff|70|2|StackedLayer|Hurt TargetFixedMaxBlood 3|every=1 layers=3 fade state=Toxication
weak|||DeBuff||10|ResterTime|Attack -$
aura||tmAll|||ever|None|Defence $
)";
    std::string moves = R"(id|glyph|target|event|cost|damage|number|buffs|options
jab|fist|opFirst||0|Attack|100..140|mana
curse|curse|opAll||2||20..32|weak|CurHpFixed=10 cooldown=30
aura|armor|Self|OnBorn|||10..18|aura
)";
    std::string kit = "newt|甲 jab sting +poison *50|乙 curse|丙 aura";
    std::string stage = "1|池塘|4|2|1 2 3|- newt newt+2 - - -|水很浅。";
};

struct Built {
    explicit Built(const Sources& sources) : buffs(MakeTable("buffs.tsv", sources.buffs)) {
        KitReader reader(ReadMoves(MakeTable("moves.tsv", sources.moves), buffs), buffs);
        kit =
            reader.Read(MakeTable("kits.tsv", "monster|first|second|third\n" + sources.kit).Rows().at(0), 2);
        // The stage row names its monsters by resPath, so newt finds this entry.
        const Roster roster{{.info = {.ID = 2, .resPath = "newt"}, .kit = kit}};
        stage = ReadStages(MakeTable("stages.tsv",
                                     "id|title|level|skill_level|order|team|description\n" + sources.stage),
                           roster)
                    .at(0);
    }

    Buffs buffs;
    Kit kit;
    LevelInfo stage;
};

TEST(Table, SkipsCommentsAndCountsLinesAsAnEditorDoes) {
    const Table table =
        MakeTable("t.tsv", "\xEF\xBB\xBF# note\r\nid|name|rest\r\n\r\n7| 甲 \r\nx|乙|a  b\r\n");
    ASSERT_EQ(table.Rows().size(), 2u);
    EXPECT_EQ(table.Get("name", "甲").Int("id"), 7);
    EXPECT_EQ(table.Rows()[0].OptionalText("rest"), "");
    EXPECT_THAT(table.Rows()[1].Words("rest"), ElementsAre("a", "b"));
    EXPECT_THAT([&] { table.Rows()[1].Int("id"); },
                ThrowsMessage<TableError>(R"(t.tsv:5: not a whole number: "x")"));
    EXPECT_THROW(MakeTable("t.tsv", "id\n1|2"), TableError);
}

TEST(DesignTool, AKitBecomesNumberedSkillsThatDescribeThemselves) {
    const Built built({});
    const SkillBaseInfo& first = built.kit[0].info;
    EXPECT_EQ(first.ID, 4);
    EXPECT_EQ(built.kit[0].glyph, "sting");
    // The 100..140 of jab over five levels is 100, 110, 120, 130, 140, and the kit's *50 halves
    // each.
    EXPECT_THAT(first.percent, ElementsAre(50, 55, 60, 65, 70));
    // The charge comes from jab's own mana, the poison from the kit's +poison; its chance, 3
    // percent, 2 seconds and 3 layers are cells of the buff row.
    EXPECT_EQ(first.des,
              "对最靠前的敌人造成--%攻击力的伤害。获得1点充能；"
              "有70%概率对目标施加「中毒」（每秒受到其生命上限3%的穿透伤害，每层持续2秒，可叠3层）。");
    EXPECT_EQ(built.kit[1].info.des, "消耗当前10%的生命，使敌方全体攻击降低--%，持续10秒。冷却30秒。");
    EXPECT_EQ(built.kit[2].info.des, "被动：登场时，使我方全体防御提升--%。");
}

TEST(DesignTool, AnOpeningPassiveWaitsAFrameForTheTeamsToBeComplete) {
    const Built built({});
    // The buff aura aims at tmAll, yet the skill's first buff must be another one, on Self, that
    // leads to aura when it ends.
    const BuffInfo& relay = built.buffs.At(built.kit[2].info.Buffs.at(0)).info;
    EXPECT_EQ(relay.SelectType, AllEnum::SelectTarget::Self);
    EXPECT_THAT(relay.OnEndBuffs, ElementsAre("aura"));
}

TEST(DesignTool, EnemiesStartAtDifferentPlacesOfTheOrderAndSkipPassives) {
    const LevelInfo stage = Built({}).stage;
    EXPECT_EQ(stage.info_1.ID, 0);
    // Skill 3 is passive, so the order 1 2 3 plays as 1 2 1. The second place starts one step in,
    // 2 1 1, and the third two steps in, 1 1 2; zeros fill up to five.
    EXPECT_THAT(stage.info_2.spellOrder, ElementsAre(2, 1, 1, 0, 0));
    EXPECT_THAT(stage.info_3.spellOrder, ElementsAre(1, 1, 2, 0, 0));
    EXPECT_EQ(stage.info_3.Lv, 6);
}

TEST(DesignTool, ABadRowIsReportedWithFileRowAndValue) {
    // Each message must start with the file and row and end with the quoted value. Appended buffs
    // land on row 6, after a header and four rows. Level 59 fails through newt+2, as 61 exceeds
    // the 60 card levels.
    const struct {
        std::string Sources::*table;
        std::string row;
        std::string place;
        std::string value;
    } cases[] = {
        {&Sources::buffs, "mana||||||None", "buffs.tsv:6:", "mana"},
        {&Sources::buffs, "../up||||||None", "buffs.tsv:6:", "../up"},
        {&Sources::buffs, "x||Everyone||||None", "buffs.tsv:6:", "Everyone"},
        {&Sources::buffs, "x||||||None|Shield", "buffs.tsv:6:", "Shield"},
        {&Sources::buffs, "x|||||2|None||then=lost", "buffs.tsv:6:", "lost"},
        {&Sources::buffs, "x|||||5|None|Attack 5|every=1", "buffs.tsv:6:", "every=1"},
        {&Sources::buffs, "x|||||5|None|Hurt SelfFixedAttack 5|state=Sleep", "buffs.tsv:6:", "Sleep"},
        {&Sources::moves, "x|fist|opAll||1||1..5|lost", "moves.tsv:5:", "lost"},
        {&Sources::moves, "x|fist|opAll||11|Attack|1..5", "moves.tsv:5:", "11"},
        {&Sources::moves, "x|fist|opAll|OnHit||Attack|1..5", "moves.tsv:5:", "Attack"},
        {&Sources::kit, "newt|甲 jab|乙 lost|丙 aura", "kits.tsv:2:", "lost"},
        {&Sources::kit, "newt|甲 jab|甲 curse|丙 aura", "kits.tsv:2:", "甲"},
        {&Sources::kit, "newt|甲 curse|乙 jab|丙 aura", "kits.tsv:2:", "甲 curse"},
        {&Sources::kit, "newt|甲 jab|乙 curse fist|丙 aura", "kits.tsv:2:", "fist"},
        {&Sources::stage, "1|池塘|4|2|1|- toad - - - -|水。", "stages.tsv:2:", "toad"},
        {&Sources::stage, "1|池塘|59|2|1|- newt+2 - - - -|水。", "stages.tsv:2:", "2"},
        {&Sources::stage, "1|池塘|4|2|1|- - - - - -|水。", "stages.tsv:2:", "- - - - - -"},
        {&Sources::stage, "1|池塘|4|2|2 2|newt - - - - -|水。", "stages.tsv:2:", "2 2"},
    };
    for (const auto& bad : cases) {
        Sources sources;
        std::string& table = sources.*bad.table;
        // A table that ends in a newline gets the bad row as an addition, so its good rows still
        // load; kit and stage are replaced by it.
        table = table.ends_with('\n') ? table + bad.row : bad.row;
        EXPECT_THAT([&] { Built{sources}; },
                    ThrowsMessage<TableError>(
                        AllOf(testing::StartsWith(bad.place), testing::EndsWith('"' + bad.value + '"'))))
            << bad.row;
    }
}

TEST(DesignTool, LevelBandsFillEveryLevelAndEggChancesMustAddUp) {
    const auto steps = ReadCardLevels(MakeTable("card_levels.tsv", "from|exp|gold_per_exp\n1|1|10\n5|3|20"));
    ASSERT_EQ(steps.size(), 60u);
    // Level 4 still belongs to the band from 1 and costs 1 * 10 gold; level 5 opens the next band
    // at 3 * 20 = 60.
    EXPECT_EQ(steps[3].UpLevelGold, 10);
    EXPECT_EQ(steps[4].ID, 5);
    EXPECT_EQ(steps[4].UpLevelGold, 60);

    // The chances make 80 + 15 + 4 + 0.9 = 99.9.
    EXPECT_THAT([] { ReadEggs(MakeTable("eggs.tsv", "id|rarity|N|R|SR|SSR\n1|N|80|15|4|0.9")); },
                ThrowsMessage<TableError>(HasSubstr("eggs.tsv:2: the chances do not add up")));
}

}  // namespace
}  // namespace quorix::content
