#pragma once

#include "battle/battle_types.h"
#include "engine/scene/component.h"

namespace quorix {

class BattleCardPanel;
class Button;
class Image;
class Text;
class Toggle;
struct Sprite;

/// One skill slot of the unit panel; selecting it shows the skill's texts.
class SpellItem : public Component {
public:
    void Bind(Fields& fields) override;
    void OnCreate() override;

    /// `skill` may be null. A locked slot remembers it and does not show it.
    void UpdateShow(BattleCardPanel& panel, SkillPtr skill);
    void LockSkill(bool locked);
    void OnSelect(bool isOn) const;

    Handle<Image> Icon;
    Handle<Image> LockIcon;
    Handle<Image> TipIcon;
    Handle<Toggle> tog;
    Handle<Text> LvTxt;
    /// The marks of an active and of a passive skill.
    std::vector<const Sprite*> skillTipIcon;

private:
    Handle<BattleCardPanel> battleCardPanel;
    SkillPtr Skill;
    bool hasSkill = false;
    bool isLock = false;
};

/// The attributes and skills of a unit that the player has tapped. The numbers follow the battle.
class BattleCardPanel : public Component {
public:
    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;

    MonsterCard* Card() const { return card; }
    void SetCard(MonsterCard* unit);
    /// Null clears the texts.
    void UpdateSpellIntroduce(const Skill* skill) const;
    void Hide();

    Handle<Image> HeadIcon;
    Handle<Text> MonsterName, MonsterLevel;
    Handle<Text> HPText, ATK_Text, DEF_Text, SPD_Text;
    Handle<Text> CRT_Text, CRT_DAG_Text, EFF_Text, RAT_Text;
    Handle<Text> SpellNameText, SpellCostText, SpellConentText;
    Handle<Button> CloseBtn;
    std::vector<Handle<SpellItem>> MSpells;
    std::vector<Handle<SpellItem>> SpellOrder;

private:
    void UpdateData();
    void SetHeadIcon() const;
    void UpdateCombat();
    void UpdateOrderSpell();
    void UpdateSpell();

    Handle<MonsterCard> card;
};

}  // namespace quorix
