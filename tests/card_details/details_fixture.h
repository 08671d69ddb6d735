/// A player who looks at one card. The level steps and that card's skills are made up, so that the tests
/// do not depend on the content.
#pragma once

#include <gmock/gmock.h>

#include <string>

#include "data/design/static_data_root.h"
#include "data/rules/game_data.h"
#include "data/views/open_card_details.h"
#include "engine/ui/image.h"
#include "support/game/game_driver.h"

namespace quorix {

class DetailsFixture : public testing::Test {
protected:
    static constexpr int kKind = 1;
    static constexpr int kOtherKind = 2;
    static constexpr int kStepExp = 10;
    static constexpr int kStepGold = 100;
    static constexpr int kSkillStepExp = 40;
    static constexpr int kStartGold = 1000;

    DetailsFixture() {
        me.gold = kStartGold;
        me.profile.HighestLevel = 10;
    }

    void SignIn() {
        game.SignIn(me);
        DefineSteps(kStepGold);
        DefineSkills();
    }
    void SignInAndOpen() {
        SignIn();
        Open(hero);
    }
    void Open(const CardPtr& card, CardAccess access = CardAccess::Operate) {
        OpenCardDetails(Live(card), access);
        game.Step();
    }
    void Leave() { game.Press("CardDetailsPanel/Back"); }

    /// The game's own record of one of the account's cards.
    static CardPtr Live(const CardPtr& card) { return SaveData::Cards().GetMonsterInfoFromID(card->ID); }
    std::string Shown(const std::string& path) const { return game.TextOf("CardDetailsPanel/" + path); }
    float LevelBar() const { return game.Get<Image>("CardDetailsPanel/Experience/Fill")->FillAmount(); }
    /// Of the hero's skill at that position.
    std::string SkillId(int position) const { return std::to_string(hero->SkillId(position)); }

    static void DefineSteps(int gold) {
        for (int level = 1; level <= ConstData::monsterCardMaxLevel; ++level) {
            LevelUpBaseInfo step;
            step.ID = level;
            step.UpLevelExp = kStepExp;
            step.UpLevelGold = gold;
            StaticDataRoot::Instance().GetLevelUpBaseData().Define(step);
        }
    }

    /// Two free and feeble attacks and a passive, each of four levels.
    void DefineSkills() const {
        for (int position = 0; position < UserMonsterInfo::kSkillCount; ++position) {
            SkillBaseInfo skill =
                *StaticDataRoot::Instance().GetSkillBaseData().GetInfoById(hero->SkillId(0));
            skill.ID = hero->SkillId(position);
            skill.name = "技能" + std::to_string(position);
            skill.des = "威力--，还是--";
            skill.percent = {1, 2, 3, 4};
            skill.cost = 0;
            skill.CoolTime = 0;
            skill.SkillType = position == 2 ? AllEnum::SkillType::Passive : AllEnum::SkillType::Hurt;
            StaticDataRoot::Instance().GetSkillBaseData().Define(skill);
            StaticDataRoot::Instance().GetSkillLvUpBaseData().Define(
                {.ID = position + 2, .Exp = kSkillStepExp});
        }
    }

    GameDriver game;
    Account me;
    CardPtr hero = me.AddCard(kKind, 3);
};

}  // namespace quorix
