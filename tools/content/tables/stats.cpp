/*
 * Builds a monster's eight ratings and turns three of them into battle figures. Apply adds the
 * role and rarity rows, lets ApplyTrait shift the sums, then hands attack, health and defence to
 * FromRating, which rejects a figure that cannot grow properly with card levels. Bad traits and
 * unusable figures are reported through the kit row.
 */
#include "tables/stats.h"

#include <algorithm>
#include <array>

#include "tables/cells.h"
#include "tables/game_limits.h"

namespace quorix::content {
namespace {

struct Stat {
    std::string_view name;
    int MonsterBaseInfo::*field;
};

// A name is both a column of the role and rarity tables and the word a trait starts with, so
// renaming one means changing the data too.
constexpr std::array kStats{
    Stat{"attack", &MonsterBaseInfo::attackeEvaluate},  Stat{"health", &MonsterBaseInfo::bloodEvaluate},
    Stat{"defence", &MonsterBaseInfo::defenceEvaluate}, Stat{"speed", &MonsterBaseInfo::speed},
    Stat{"crit", &MonsterBaseInfo::critRate},           Stat{"crit_damage", &MonsterBaseInfo::critDemage},
    Stat{"hit", &MonsterBaseInfo::effectHit},           Stat{"resist", &MonsterBaseInfo::effectDefence},
};

/// A card's roll moves its stats by up to this many percent.
constexpr int kLargestRoll = 3;
/// A card gains this fraction of its kind's figure with each level.
constexpr int kLevelDivisor = 100;

void ApplyTrait(const Row& kit, const std::string& trait, MonsterBaseInfo& info) {
    const std::size_t sign = trait.find_first_of("+-");
    const auto stat = std::ranges::find(kStats, trait.substr(0, sign), &Stat::name);
    // Fail must not return here: the next line dereferences `stat` and cuts the text at `sign`.
    if (sign == std::string::npos || stat == kStats.end()) kit.Fail("not a trait such as attack+4", trait);
    // The sign stays with the number: "attack+4" splits into "attack" and "+4".
    info.*stat->field += kit.ToInt(trait.substr(sign));
    // Tested after each trait, so order matters: from 3, "attack-5" fails even if "attack+4"
    // follows.
    if (info.*stat->field < 0) kit.Fail("the trait takes the stat below zero", trait);
}

}  // namespace

StatRules::StatRules(const Path& tables)
    : units_(Table::Load(tables / "stats.tsv")),
      roles_(Table::Load(tables / "roles.tsv")),
      rarities_(Table::Load(tables / "rarities.tsv")) {}

void StatRules::Apply(const Row& monster, const Row& kit, MonsterBaseInfo& info) const {
    const Row& role = roles_.Get("role", monster.Text("role"), &monster);
    const Row& rarity = rarities_.Get("rarity", monster.Text("rarity"), &monster);
    for (const Stat& stat : kStats) info.*stat.field = role.Int(stat.name) + rarity.Int(stat.name);
    for (const std::string& trait : kit.Words("traits")) ApplyTrait(kit, trait, info);

    // Conversion has to follow the traits, since it reads the adjusted ratings. The other five
    // stats stay as ratings.
    info.attack = FromRating("attack", info.attackeEvaluate, kAttackCap, kit);
    info.blood = FromRating("health", info.bloodEvaluate, kHealthCap, kit);
    info.defence = FromRating("defence", info.defenceEvaluate, kDefenceCap, kit);
}

int StatRules::FromRating(std::string_view stat, int rating, int cap, const Row& kit) const {
    // Multiplying first keeps ratings below kWholePercent from truncating to zero.
    const int value = units_.Get("stat", stat).Int("at_rating_100") * rating / kWholePercent;
    // Integer division drops fractions twice. With kWholePercent at 100, a value of 103 gives 99,
    // then a gain of 0, and is rejected; 104 gives 100, then 1, and passes.
    const int worstGain = value * (kWholePercent - kLargestRoll) / kWholePercent / kLevelDivisor;
    const int bestGain = value * (kWholePercent + kLargestRoll) / kWholePercent / kLevelDivisor;
    if (worstGain < 1 || bestGain * kTopCardLevel > cap) {
        kit.Fail(std::string(stat) + " would be zero, or pass the battle's cap at the top level",
                 std::to_string(value));
    }
    return value;
}

}  // namespace quorix::content
