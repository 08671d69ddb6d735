// Holds the built design data against what the game needs of it.

#include <gmock/gmock.h>

#include <map>
#include <numeric>
#include <set>

#include "cards/details/card_ratings.h"
#include "data/design/static_data_root.h"
#include "data/player/arena_records.h"
#include "engine/core/resources.h"
#include "engine/json/json.h"
#include "engine/render/sprite.h"
#include "framework/const_data.h"

namespace quorix {
namespace {

using namespace AllEnum;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// The suite compares for equality, so a monster added to the data or taken from it needs this
// number changed too.
constexpr int kKindCount = 145;

/// The names of the members that `used` lacks, apart from `excused` ones.
template <class Enum>
std::vector<std::string_view> Unused(const std::set<Enum>& used, const std::set<Enum>& excused = {Enum{}}) {
    // A failing check prints these names, so it tells which enum members the data leaves
    // untouched. Unless told otherwise it excuses the value-initialized member, Enum{}; a caller
    // that passes {} excuses nothing.
    std::vector<std::string_view> names;
    for (const Enum member : EnumUtils::GetEnumValues<Enum>()) {
        if (!used.contains(member) && !excused.contains(member)) names.push_back(EnumUtils::GetName(member));
    }
    return names;
}

// Reads the tables once per test into plain lists of pointers. The records stay owned by the
// tables, so the tests may look but not keep or free them.
class Content : public testing::Test {
protected:
    /// Every buff that some skill can lead to. A missing one fails the test.
    std::map<std::string, const BuffInfo*> ReachableBuffs() {
        // Serves as the work list: ids are appended while the loop below walks it, and duplicates
        // are allowed because they are dropped later.
        std::vector<std::string> wanted;
        const auto want = [&wanted](const std::vector<std::string>& ids) {
            wanted.insert(wanted.end(), ids.begin(), ids.end());
        };
        // Skills are the starting points. A buff that is in the data but hangs on no skill,
        // directly or through other buffs, stays out of the result.
        for (const SkillBaseInfo* skill : skills_) {
            for (const auto* ids : {&skill->Buffs, &skill->OnCritBuffs, &skill->OnEnemyDieBuffs}) want(*ids);
        }
        std::map<std::string, const BuffInfo*> found;
        // Walks by index because want() appends to the vector inside the loop; a growing vector
        // may move its storage, which would break an iterator or a range-for.
        for (std::size_t next = 0; next < wanted.size(); ++next) {
            const BuffInfo* buff = tables_.GetBuffData().GetInfoById(wanted[next]);
            // An EXPECT, since gtest's ASSERT macros return without a value and cannot be used in
            // a function that returns a map.
            EXPECT_NE(buff, nullptr) << wanted[next];
            // A buff seen before is not expanded again. If A ends in B and B ends in A, the second
            // A stops here, so the loop terminates on cycles.
            if (!buff || !found.emplace(wanted[next], buff).second) continue;
            want(buff->OnEndBuffs);
            want(buff->OnDieBuffs);
        }
        return found;
    }

    // Must stay above the three lists: members are initialized in the order of declaration, and
    // those read from this reference.
    StaticDataRoot& tables_ = StaticDataRoot::Instance();
    const std::vector<const MonsterBaseInfo*> kinds_ = tables_.GetMonsterBaseData().GetAllInfos();
    const std::vector<const SkillBaseInfo*> skills_ = tables_.GetSkillBaseData().GetAllInfos();
    const std::vector<const LevelInfo*> stages_ = tables_.GetLevelData().GetAllInfos();
};

TEST_F(Content, EveryKindHasThreeSkillsOfItsOwnAndAFreeFirstAttack) {
    ASSERT_EQ(kinds_.size(), std::size_t{kKindCount});
    std::set<std::string> skillNames;
    for (const MonsterBaseInfo* kind : kinds_) {
        // Puts the monster's resource name into the failures below, which would otherwise show
        // just the values compared.
        SCOPED_TRACE(kind->resPath);
        EXPECT_TRUE(EnumUtils::Parse<EggRareType>(kind->rare));
        for (const int id : {kind->skill1, kind->skill2, kind->skill3}) {
            const SkillBaseInfo* skill = tables_.GetSkillBaseData().GetInfoById(id);
            // Stops the test, because the lines below dereference the pointer.
            ASSERT_NE(skill, nullptr) << id;
            skillNames.insert(skill->name);
            EXPECT_THAT(skill->des, HasSubstr("--"));
            // MaxLevel follows the length of percent, so this demands one percentage per skill
            // level.
            EXPECT_EQ(skill->MaxLevel(), ConstData::skillLevelMax);
            // Compares the first and last level alone, so two neighbouring levels may share a
            // percentage as long as the skill gains overall.
            EXPECT_LT(skill->percent.front(), skill->percent.back()) << skill->name;
        }
        // The lookup cannot give null here: the loop above has already asserted that skill1
        // exists.
        const SkillBaseInfo& first = *tables_.GetSkillBaseData().GetInfoById(kind->skill1);
        EXPECT_EQ(first.SkillType, SkillType::Hurt);
        EXPECT_EQ(first.cost, 0);
    }
    // The set drops duplicates. Two monsters sharing a skill, or two skills sharing a name, would
    // make it smaller than three names per monster.
    EXPECT_EQ(std::ssize(skillNames), ConstData::skillMaxCount);
}

TEST_F(Content, EveryBuffThatIsTestedOrSpentCanBePlaced) {
    const auto buffs = ReachableBuffs();
    for (const SkillBaseInfo* skill : skills_) {
        const SkillBonusDamage& bonus = skill->bonusDamage;
        // Reads as an implication: if the bonus asks for a buff on the target, that buff must be
        // reachable from some skill, or the bonus could not come into play. Other bonus types pass
        // whatever their BuffID holds.
        EXPECT_TRUE(bonus.type != BonusDamageType::OnHasBuff || buffs.contains(bonus.BuffID)) << skill->name;
    }
    for (const auto& [id, buff] : buffs) {
        // The table finds a buff by the key it was asked for; this holds the ID inside the record
        // to the same text.
        EXPECT_EQ(buff->ID, id);
        EXPECT_THAT(buff->Desc, Not(IsEmpty())) << id;
        const BuffValidCondiction& price = buff->ValidCondiction;
        // The same implication for prices: a buff that has a condition must name a cost buff that
        // some skill can lead to.
        EXPECT_TRUE(price.ValidType == BuffValidType::Null || buffs.contains(price.costBuffID)) << id;
    }
}

TEST_F(Content, EveryNamedSpriteExists) {
    std::vector<std::string> paths;
    for (const MonsterBaseInfo* kind : kinds_) {
        // One resource name serves two pictures, the full figure and the head, so both folders
        // need a file for it.
        paths.push_back("Monster/" + kind->resPath);
        paths.push_back("Heads/" + kind->resPath);
    }
    for (const SkillBaseInfo* skill : skills_) {
        // Skill pictures go by number: the skill with ID 12 must have the resPath "12".
        EXPECT_EQ(skill->resPath, std::to_string(skill->ID));
        paths.push_back("Spells/" + skill->resPath);
    }
    for (const LevelInfo* stage : stages_) paths.push_back("Monster/" + stage->imageName);

    // Removes the paths that load and keeps the rest, so one failing run lists all the missing
    // sprites instead of stopping at the first.
    std::erase_if(paths, [](const std::string& path) { return Sprites::Load(path) != nullptr; });
    EXPECT_THAT(paths, IsEmpty());
}

TEST_F(Content, SkillsAndBuffsUseEveryMechanic) {
    std::set<SelectTarget> targets;
    std::set<PassiveEventType> events;
    std::set<BonusDamageType> bonuses;
    std::set<SkillExtraCostType> healthCosts;
    for (const SkillBaseInfo* skill : skills_) {
        targets.insert(skill->SelectTarget);
        events.insert(skill->PassiveEventType);
        bonuses.insert(skill->bonusDamage.type);
        healthCosts.insert(skill->extraConst.type);
    }
    std::set<BuffOverlap> overlaps;
    std::set<MonsterStateType> states;
    std::set<ModiferType> effects;
    for (const auto& [id, buff] : ReachableBuffs()) {
        // Goes into the same set as the skills' targets, so a target that is used by buffs alone
        // still counts as used.
        targets.insert(buff->SelectType);
        overlaps.insert(buff->BuffOverlap);
        states.insert(buff->stateType);
        for (const ModifierInfo& effect : buff->Modifiers) effects.insert(effect.ModiferType);
    }

    EXPECT_THAT(Unused(targets), IsEmpty());
    EXPECT_THAT(Unused(events), IsEmpty());
    EXPECT_THAT(Unused(bonuses), IsEmpty());
    EXPECT_THAT(Unused(healthCosts), IsEmpty());
    // The empty set replaces the default excuse: for overlaps the zero value is a real choice, and
    // some buff must use it too.
    EXPECT_THAT(Unused(overlaps, {}), IsEmpty());
    EXPECT_THAT(Unused(states), IsEmpty());
    EXPECT_THAT(Unused(effects), IsEmpty());
}

TEST_F(Content, TheRatingsOfEveryStatCoverEveryLetter) {
    using Kind = MonsterBaseInfo;
    // Pairs a pointer to the rated member with the function that turns its value into a letter.
    // The stats don't share one scale, so a stat tied to the wrong function would be graded by
    // another stat's bounds.
    const std::tuple<const char*, int Kind::*, std::string_view (*)(int)> stats[] = {
        {"attack", &Kind::attackeEvaluate, CardRatings::GetMonsterCardOtherLevel},
        {"health", &Kind::bloodEvaluate, CardRatings::GetMonsterCardOtherLevel},
        {"defence", &Kind::defenceEvaluate, CardRatings::GetMonsterCardOtherLevel},
        {"speed", &Kind::speed, CardRatings::GetMonsterCardSpeelLevel},
        {"crit", &Kind::critRate, CardRatings::GetMonsterCardLevel},
        {"crit damage", &Kind::critDemage, CardRatings::GetMonsterCardCritDemageLevel},
        {"hit", &Kind::effectHit, CardRatings::GetMonsterCardLevel},
        {"resist", &Kind::effectDefence, CardRatings::GetMonsterCardLevel}};
    for (const auto& [name, stat, letterOf] : stats) {
        std::set<std::string_view> letters;
        for (const Kind* kind : kinds_) letters.insert(letterOf(kind->*stat));
        // Wants exactly these five in any order: a letter that no monster earns fails, and so does
        // a sixth one.
        EXPECT_THAT(letters, testing::UnorderedElementsAre("S", "A", "B", "C", "D")) << name;
    }
}

TEST_F(Content, EveryStageFieldsKnownEnemiesThatNeverPickAPassive) {
    // The stages must match the game's constant exactly, so a new stage needs both the record and
    // the constant.
    ASSERT_EQ(std::ssize(stages_), ConstData::MaxLevel);
    for (const LevelInfo* stage : stages_) {
        SCOPED_TRACE(stage->level);
        // GetMonster gives null for an empty place, so a stage with no enemy at all would be a
        // list of nulls and fail here.
        EXPECT_THAT(stage->GetMonster(), testing::Contains(testing::NotNull()));
        for (const EnemyMonsterInfo* enemy : stage->GetMonster()) {
            if (!enemy) continue;
            const MonsterBaseInfo* kind = tables_.GetMonsterBaseData().GetInfoById(enemy->ID);
            ASSERT_NE(kind, nullptr);
            // Puts the three skills in an array so that an order entry can be used as an index.
            const std::array skillIds{kind->skill1, kind->skill2, kind->skill3};
            for (const int place : enemy->spellOrder) {
                // Zero marks an unused entry of the order and names no skill.
                if (place == 0) continue;
                // Entries count from one: place 2 gives at(1), which is skill2. A place above 3
                // makes at() throw, which fails the test as well.
                EXPECT_NE(tables_.GetSkillBaseData().GetInfoById(skillIds.at(place - 1))->SkillType,
                          SkillType::Passive);
            }
        }
    }
}

TEST_F(Content, EggsAndLevelStepsAreComplete) {
    for (int id = ConstData::eggMinId; id <= ConstData::eggMaxId; ++id) {
        const EggBaseInfo* egg = tables_.GetEggBaseData().GetInfoById(id);
        ASSERT_NE(egg, nullptr) << id;
        // Egg ids start one above the enumerators, so egg 1 must carry the rarity whose value is
        // 0.
        EXPECT_EQ(egg->RareType(), static_cast<EggRareType>(id - 1));
        // The start value 0.0f keeps the running sum a float; with a plain 0 each step would be
        // cut to an int. The float comparison allows for rounding in the sum.
        EXPECT_FLOAT_EQ(std::accumulate(egg->Probability.begin(), egg->Probability.end(), 0.0f), 100);
    }
    for (int level = 1; level <= ConstData::monsterCardMaxLevel; ++level) {
        const LevelUpBaseInfo* step = tables_.GetLevelUpBaseData().GetInfoById(level);
        ASSERT_NE(step, nullptr) << level;
        EXPECT_GT(step->UpLevelExp, 0);
        EXPECT_GE(step->UpLevelGold, step->UpLevelExp);
    }
    // Starts at 2, so the table needs no record for level 1.
    for (int level = 2; level <= ConstData::skillLevelMax; ++level) {
        EXPECT_NE(tables_.GetSkillLvUpBaseData().GetInfoById(level), nullptr) << level;
    }
}

// Holds a score beside the same record types that describe a player, so a rival's profile and team
// are read by the player's own parsing.
struct Rival {
    int score = 0;
    UserInfo UserData;
    UserTeamInfos TeamData;

    QUORIX_RECORD(Rival, score, UserData, TeamData)
};

struct RivalFile {
    std::vector<Rival> rivals;

    QUORIX_RECORD(RivalFile, rivals)
};

TEST_F(Content, RivalsReadAsPlayersAndSpanEveryStrengthAndTitle) {
    // Lower bounds, inclusive. Five of them divide the scores into six titles.
    constexpr std::array kTitleScores{1900, 2200, 2500, 2800, 3000};
    // value() throws when there is no text, so a missing file fails the test here.
    const auto file = json::FromJson<RivalFile>(Resources::ReadText("Data/Rivals.json").value());
    EXPECT_GT(std::ssize(file.rivals), ConstData::rankMaxShow);

    std::set<std::ptrdiff_t> titles;
    // A multiset is sorted and keeps equal sums, which lets the checks below take the weakest team
    // from the front and the strongest from the back.
    std::multiset<int> levelSums;
    for (const Rival& rival : file.rivals) {
        SCOPED_TRACE(rival.UserData.NickName);
        // Numbers a title by the bounds reached: a score of 1899 gives 0, 2500 gives 3, and 3000
        // or more gives 5.
        titles.insert(
            std::ranges::count_if(kTitleScores, [&rival](int bound) { return rival.score >= bound; }));
        int levelSum = 0;
        for (const CardPtr& card : rival.TeamData.Slots()) {
            if (!card) continue;
            levelSum += card->GetLevel();
            EXPECT_GT(card->ID, 0);
            // ALT holds skill ids as text, and the monster's first skill must be among them.
            EXPECT_THAT(card->ALT, testing::Contains(std::to_string(card->BaseInfo()->skill1)));
        }
        levelSums.insert(levelSum);
    }
    // Counts run from 0 to 5, so six distinct values mean that each title has at least one rival.
    EXPECT_EQ(titles.size(), kTitleScores.size() + 1);
    // A sum of zero would mean a team without a single card.
    EXPECT_EQ(levelSums.count(0), 0u);
    // A full team of level 1 cards sums to the number of places, so the weakest rival must come
    // below that.
    EXPECT_LT(*levelSums.begin(), ConstData::teamMonCardMaxNum) << "nobody is weaker than a new player";
    // The strongest rival must beat a full team whose cards all have the level of the last stage's
    // first enemy.
    EXPECT_GT(*levelSums.rbegin(), ConstData::teamMonCardMaxNum * stages_.back()->info_1.Lv);
}

}  // namespace
}  // namespace quorix
