/*
 * Shows the level, the experience bar and eight stats, each as a text with a rating letter.
 * UpdateSelfLvInfo draws the real state by passing 0 to every stat. For attack, defence and health
 * an offset is experience, turned into levels gained and multiplied by the card's growth per
 * level; for the other five it is a bonus in the stat's own unit. Without a card the numbers come
 * from the previewed kind. A preview also redraws the level and the bar, and UpdateSelfLvInfo is
 * what brings the real ones back.
 */
#include "cards/details/my_card_details_panel.h"
#include "data/rules/level_progress.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/const_data.h"
#include "framework/widgets/named_choice.h"

namespace quorix {
namespace {

/// A kind's attack, defence and health are this many times what a card has at level 1.
constexpr int kDesignScale = 100;

/// `gain` is added in green unless it is empty.
void ShowValue(Text& text, const std::string& value, const std::string& gain) {
    std::string line = fmt::format("<color=#FFFFFF>{}</color>", value);
    if (!gain.empty()) line += fmt::format("<color=#00E716>{}</color>", gain);
    text.SetText(std::move(line));
}

// A gain of 0 or less leaves the green part out.
void ShowGrowingStat(Text& text, int value, int gain) {
    ShowValue(text, std::to_string(value), gain > 0 ? fmt::format("+{}", gain) : "");
}

// The unit follows both numbers: 15 with a bonus of 5 and "%" reads "15% + 5%".
void ShowFixedStat(Text& text, int value, int bonus, std::string_view unit = "") {
    ShowValue(text, fmt::format("{}{}", value, unit), bonus > 0 ? fmt::format(" + {}{}", bonus, unit) : "");
}

// `value` is what the scale rates, which need not be the number on screen. `statName` goes only to
// the log.
struct Rating {
    const char* statName;
    std::string_view (*scale)(int value);
    int value;
};

void ShowRating(const MyCardDetailsPanel::Objects& letters, const Rating& rating, const CardPtr& card) {
    ShowNamed(letters, rating.scale(rating.value));
    // The number in the middle is 2 for a card and 1 for a preview.
    Log::Info("卡牌评价信息=={}评价{}=={}", rating.statName, card ? 2 : 1, rating.value);
}

}  // namespace

void MyCardDetailsPanel::ShowLevel(int level, float exp) {
    lv->SetText(fmt::format("Lv：{}", level));
    // The bar shows the share of the current step: 30 of 120 experience fills a quarter.
    lvBar->SetFillAmount(exp / static_cast<float>(StepAfter(level).UpLevelExp));
}

void MyCardDetailsPanel::UpdateSelfLvInfo() {
    if (selfInfo) {
        const int level = selfInfo->GetLevel();
        ShowLevel(level, selfInfo->t_exp + static_cast<float>(selfInfo->exp));
        // At the maximum level the bar is full whatever the experience. This must follow
        // ShowLevel, which has just set the bar from the quotient.
        if (level == ConstData::monsterCardMaxLevel) lvBar->SetFillAmount(1);
        // The preview writes its cost into the same text, so this line also removes that.
        upLevelInfoTxt->SetText(fmt::format("升级: {}", StepAfter(level).UpLevelGold));
        upLevelInfoTxt->SetColor(Color::White());
    } else {
        ShowLevel(ConstData::monsterCardMinLevel, 0);
    }
    SettingAttackValueTxt(0);
    SettingDefenceValueTxt(0);
    SettingBloodValueTxt(0);
    SettingSpeedValueTxt(0);
    SettingCritRateTxt(0);
    SettingEffecHitTxt(0);
    SettingEffectDefence(0);
    SettingCritDemage(0);
}

int MyCardDetailsPanel::PreviewLevelsGained(int offsetExp) {
    // Returning before ShowLevel matters: UpdateSelfLvInfo passes 0 to the stats after it has
    // filled the bar for the maximum level, and drawing here would undo that.
    if (offsetExp <= 0) return 0;
    const LevelProgress reached = ProgressWith(*selfInfo, offsetExp);
    ShowLevel(reached.level, static_cast<float>(reached.exp));
    // A card at level 10 that would reach 13 gives 3.
    return reached.level - selfInfo->GetLevel();
}

void MyCardDetailsPanel::SettingAttackValueTxt(int offsetExp) {
    const MonsterBaseInfo& kind = ShownKind();
    // Three levels at a growth of 4 each show "+12". A preview has no growth, so its gain is 0.
    const int gain = selfInfo ? PreviewLevelsGained(offsetExp) * selfInfo->ATK_Offset() : 0;
    if (selfInfo && offsetExp > 0) Log::Info("攻击变化：{}", gain);
    // The division drops the remainder: a kind's attack of 1250 is shown as 12.
    ShowGrowingStat(*attackValueTxt, selfInfo ? selfInfo->ATK() : kind.attack / kDesignScale, gain);
    const char* loggedName = selfInfo ? "=攻" : "攻";
    // The letter rates the kind's evaluation, so it does not change as the card grows: 95 is a "B"
    // at every level.
    ShowRating(attackLevel, {loggedName, GetMonsterCardOtherLevel, kind.attackeEvaluate}, selfInfo);
}

void MyCardDetailsPanel::SettingDefenceValueTxt(int offsetExp) {
    const MonsterBaseInfo& kind = ShownKind();
    // Defence grows by `EEF_Offset` for each level.
    const int gain = selfInfo ? PreviewLevelsGained(offsetExp) * selfInfo->EEF_Offset() : 0;
    ShowGrowingStat(*defenceValueTxt, selfInfo ? selfInfo->DEF() : kind.defence / kDesignScale, gain);
    ShowRating(defenceLevel, {"防御", GetMonsterCardOtherLevel, kind.defenceEvaluate}, selfInfo);
}

void MyCardDetailsPanel::SettingBloodValueTxt(int offsetExp) {
    const MonsterBaseInfo& kind = ShownKind();
    // Each of the three growing stats asks for the levels anew, which draws the same level again.
    // That keeps them independent of the order in which they are called.
    const int gain = selfInfo ? PreviewLevelsGained(offsetExp) * selfInfo->HP_Offset() : 0;
    ShowGrowingStat(*bloodValueTxt, selfInfo ? selfInfo->HP() : kind.blood / kDesignScale, gain);
    ShowRating(bloodLevel, {"生命", GetMonsterCardOtherLevel, kind.bloodEvaluate}, selfInfo);
}

void MyCardDetailsPanel::SettingSpeedValueTxt(int offsetExp) {
    const int kindSpeed = ShownKind().speed;
    ShowFixedStat(*speedValueTxt, selfInfo ? selfInfo->SP() : kindSpeed, offsetExp);
    // A card's own speed depends on its level, and would rate every young card "D".
    const int rated = selfInfo && offsetExp > 0 ? selfInfo->SP() + offsetExp : kindSpeed;
    ShowRating(speedLevel, {"速度", GetMonsterCardSpeelLevel, rated}, selfInfo);
}

void MyCardDetailsPanel::SettingCritRateTxt(int offsetExp) {
    const int value = selfInfo ? selfInfo->CRI() : ShownKind().critRate;
    ShowFixedStat(*baoValueTxt, value, offsetExp);
    // The bonus counts towards the letter: 15 alone is a "B", with 10 more it is an "A".
    ShowRating(baoLevel, {"暴击", GetMonsterCardLevel, value + offsetExp}, selfInfo);
}

void MyCardDetailsPanel::SettingEffecHitTxt(int offsetExp) {
    const int value = selfInfo ? selfInfo->EFF_HIT() : ShownKind().effectHit;
    ShowFixedStat(*xiaoValueTxt, value, offsetExp);
    // On this scale 6 is the lowest "C", and 5 is already a "D".
    ShowRating(xiaoLevel, {"效果命中", GetMonsterCardLevel, value + offsetExp}, selfInfo);
}

void MyCardDetailsPanel::SettingEffectDefence(int offsetExp) {
    const int value = selfInfo ? selfInfo->EFF_DEF() : ShownKind().effectDefence;
    ShowFixedStat(*effectDefenceTxt, value, offsetExp);
    ShowRating(effectDefenceLevel, {"效果抵抗", GetMonsterCardLevel, value + offsetExp}, selfInfo);
}

void MyCardDetailsPanel::SettingCritDemage(int offsetExp) {
    const int value = selfInfo ? selfInfo->CIR_DG() : ShownKind().critDemage;
    // Zero is shown as a bare "0", without the percent sign.
    ShowFixedStat(*critDemageTxt, value, offsetExp, value != 0 ? "%" : "");
    ShowRating(critDemageLevel, {"暴击伤害", GetMonsterCardCritDemageLevel, value}, selfInfo);
}

}  // namespace quorix
