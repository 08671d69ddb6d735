/*
 * Turns experience into levels and prices, and counts skill use. In battle BattleCardUpLevel adds
 * fractions of experience to a card; for an upgrade GetLastUpLevel tells whether the card stays
 * within the limits and GetUpLevelCostGold what the experience costs. The steps come from
 * StepTo(level), which holds what it takes to reach that level, and the profile's HighestLevel
 * bounds them.
 */
#include <algorithm>

#include "data/design/static_data_root.h"
#include "data/player/saturate.h"
#include "data/rules/game_data.h"
#include "data/rules/level_progress.h"
#include "engine/core/log.h"

namespace quorix {
namespace {

constexpr int kMaxLevel = ConstData::monsterCardMaxLevel;
/// What a card gains on top with each level that it reaches in battle.
constexpr float kLevelUpBonusExp = 0.1f;

std::int64_t GoldPerExp(const LevelUpBaseInfo& step) {
    // The quotient loses its fraction, so 250 gold for 100 experience is 2 a point; a step without
    // experience gives 0 rather than a division by zero.
    return step.UpLevelExp > 0 ? step.UpLevelGold / step.UpLevelExp : 0;
}

/// The first of the card's skills with that identifier in decimal.
std::optional<int> SkillPosition(const UserMonsterInfo& card, const std::string& skillId) {
    for (int position = 0; position < UserMonsterInfo::kSkillCount; ++position) {
        if (std::to_string(card.SkillId(position)) == skillId) return position;
    }
    return std::nullopt;
}

}  // namespace

// Fractions gather in t_exp, and a pass moves at most one whole point from there to exp: 0.7 plus
// a drop of 0.5 is 1.2, so exp rises by 1 and 0.2 stays. When exp covers the next step, the level
// rises and the loop runs again with the bonus as its gain.
void GameData::BattleCardUpLevel(UserMonsterInfo& monsterInfo, float dropExp) {
    const int highestLevel = SaveData::Profile().HighestLevel;
    for (float gain = dropExp;; gain = kLevelUpBonusExp) {
        const int level = monsterInfo.GetLevel();
        if (level >= kMaxLevel || level > highestLevel) return;
        const int needed = StepTo(level + 1).UpLevelExp;
        const float gathered = gain + monsterInfo.t_exp;
        const bool wouldRise = gathered + static_cast<float>(monsterInfo.exp) >= static_cast<float>(needed);
        // At the highest stage a gain that would raise the level is dropped whole. With 10 needed,
        // exp 9 and t_exp 0.7, a gain of 0.4 makes 10.1, so the card keeps 9 and 0.7.
        if (wouldRise && level == highestLevel) return;

        // Lets SaveFall_MonsterCardData see that the cards need saving.
        SaveData::Cards().MarkChanged();
        monsterInfo.t_exp = gathered;
        if (gathered >= 1) {
            monsterInfo.exp = SaturatingSum(monsterInfo.exp, 1);
            monsterInfo.t_exp = gathered - 1;
        }
        if (monsterInfo.exp < needed) return;
        monsterInfo.exp -= needed;
        monsterInfo.SetLevel(level + 1);
    }
}

int GameData::CardLevelExpGrandTotal(int cardLevel) {
    int total = ConstData::cardDefaultExp;
    if (cardLevel <= ConstData::monsterCardMinLevel) return total;
    // Step 1 counts too, and a level above the cap counts as the cap.
    for (int level = 1; level <= std::min(cardLevel, kMaxLevel); ++level) total += StepTo(level).UpLevelExp;
    return total;
}

int GameData::GetUpLevelCostGold(const UserMonsterInfo& monsterInfo, int upLevelExp) {
    if (monsterInfo.GetLevel() >= kMaxLevel) return StepTo(kMaxLevel).UpLevelGold;
    if (upLevelExp == 0) return 0;

    const LevelUpBaseInfo& first = StepTo(monsterInfo.GetLevel() + 1);
    // Say exp is 20 of 100 in a 200-gold step and 100 is added: 80 points at 2 gold make 160, and
    // the other 20, at 3 gold in a next step of 150 for 450, make 60, so 220 in all.
    const std::int64_t missing = std::int64_t{first.UpLevelExp} - monsterInfo.exp;
    if (upLevelExp < missing) return SaturateToInt(upLevelExp * GoldPerExp(first));

    // A card held back by the highest stage may hold more than its step already. That surplus is
    // credited against the steps that follow, and only the whole price is kept from going below zero.
    std::int64_t cost = missing * GoldPerExp(first);
    std::int64_t rest = upLevelExp - missing;
    // Steps past the highest stage are not charged.
    const int lastPaidLevel = std::min(kMaxLevel, SaveData::Profile().HighestLevel);
    for (int level = monsterInfo.GetLevel() + 2; level <= lastPaidLevel; ++level) {
        const LevelUpBaseInfo& step = StepTo(level);
        if (rest < step.UpLevelExp) {
            cost += rest * GoldPerExp(step);
            break;
        }
        cost += step.UpLevelGold;
        rest -= step.UpLevelExp;
    }
    return SaturateToInt(std::max<std::int64_t>(cost, 0));
}

bool GameData::GetLastUpLevel(const UserMonsterInfo& monsterInfo, int upLevelExp) {
    Log::Info("升级提示：当前经验值=={}  升级总花费经验值=={}", monsterInfo.exp, upLevelExp);
    if (monsterInfo.GetLevel() >= kMaxLevel) return false;
    const int level = ProgressWith(monsterInfo, upLevelExp).level;
    Log::Info("升级提示：即将升至=={}", level);
    return level < kMaxLevel && level <= SaveData::Profile().HighestLevel;
}

void GameData::UpdateTeamMonsterCardSkillProficiency(int Id, const std::string& skillIconName,
                                                     bool dataIsSave) {
    const CardPtr card = SaveData::Cards().GetMonsterInfoFromID(Id);
    // A missing card or an unknown skill changes nothing, but a requested save still goes out.
    if (const auto position = card ? SkillPosition(*card, skillIconName) : std::nullopt) {
        int& proficiency = card->SkillProficiency(*position);
        proficiency = SaturatingSum(proficiency, 1);
        SaveData::Cards().MarkChanged();
    }
    if (dataIsSave) SaveUserMonsterCardData(false);
}

void GameData::UpdateTeamMonsterCardSkillProficiency(int Id, int skillId) {
    UpdateTeamMonsterCardSkillProficiency(Id, std::to_string(skillId), true);
}

int GameData::GetMonsterSpellLevel(const UserMonsterInfo& monsterInfo, const std::string& spellName) {
    const std::optional<int> position = SkillPosition(monsterInfo, spellName);
    if (!position) return ConstData::skillLevelDefault;
    const SkillBaseInfo* skill =
        StaticDataRoot::Instance().GetSkillBaseData().GetInfoById(monsterInfo.SkillId(*position));
    if (!skill) return ConstData::skillLevelDefault;
    // A stored level outside the skill's range is pulled to the nearest end.
    return std::clamp(monsterInfo.SkillLevel(*position), ConstData::skillLevelDefault, skill->MaxLevel());
}

int GameData::GetMonsterSpellLevel(int Id, const std::string& spellName) {
    const CardPtr card = SaveData::Cards().GetMonsterInfoFromID(Id);
    return card ? GetMonsterSpellLevel(*card, spellName) : ConstData::skillLevelDefault;
}

}  // namespace quorix
