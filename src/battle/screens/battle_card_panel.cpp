/*
 * Fills a panel with the attributes, skills and skill order of one unit. SetCard stores the unit
 * and rebuilds everything; later only the numbers are refreshed, through the ON_ACTION_END
 * listener that is registered between OnShow and OnHide. A slot's toggle reports to the panel,
 * which shows the texts of the selected skill or placeholders. LockSkill has to run before
 * UpdateShow, which reads the lock.
 */
#include "battle/screens/battle_card_panel.h"

#include "battle/spells/monster_skill_manager.h"
#include "battle/spells/skill.h"
#include "battle/units/monster_card.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "framework/events/event_center.h"
#include "framework/my_tool.h"
#include "framework/resources/save_load_sprites.h"

namespace quorix {
namespace {

/// The value, and in brackets what buffs have made of it.
void ShowAttribute(Text& text, const IntNumeric& attribute, std::string_view unit = "") {
    // A Value of 120 over a baseValue of 100 shows 120 and (20); a loss shows as a negative
    // number. The subtraction is done in 64 bits, so it cannot overflow an int.
    text.SetText(fmt::format("{}{} \t<color=#00BFFF>({})</color>", attribute.Value, unit,
                             int64_t{attribute.Value} - attribute.baseValue));
}

}  // namespace

QUORIX_COMPONENT(SpellItem);
QUORIX_COMPONENT(BattleCardPanel);

void SpellItem::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, Icon, LockIcon, TipIcon, tog, LvTxt, skillTipIcon);
}

void SpellItem::OnCreate() {
    tog->onValueChanged.Add(this, &SpellItem::OnSelect);
}

void SpellItem::UpdateShow(BattleCardPanel& panel, SkillPtr skill) {
    // Switched off while the old skill is still stored: a change event raised here carries false,
    // so it clears the texts and never shows the old skill.
    tog->SetOn(false);
    battleCardPanel = &panel;
    Skill = std::move(skill);
    // A locked slot counts as having no skill, so its icons, level and texts all stay blank
    // through this one flag.
    hasSkill = Skill && !isLock;
    Icon->SetEnabled(hasSkill);
    TipIcon->SetEnabled(hasSkill);
    LvTxt->SetText(hasSkill ? fmt::format("Lv.{}", Skill->Level) : "");
    if (!hasSkill) return;
    tog->SetInteractable(true);
    Icon->SetSprite(SaveLoadSprites::SpellIcon(Skill->ID));
    // Entry 1 marks a passive skill and entry 0 all other types, so the list needs both; at()
    // throws if one is absent.
    TipIcon->SetSprite(skillTipIcon.at(Skill->Info.SkillType == AllEnum::SkillType::Passive ? 1 : 0));
}

void SpellItem::LockSkill(bool locked) {
    isLock = locked;
    // Unlocking does not enable the toggle. UpdateShow does that, and only once the slot has a
    // skill to show.
    if (locked) tog->SetInteractable(false);
    Icon->Owner()->SetActive(!locked);
    LockIcon->Owner()->SetActive(locked);
}

void SpellItem::OnSelect(bool isOn) const {
    // The toggle can report before the first UpdateShow has set the panel.
    if (!battleCardPanel) return;
    if (isOn && hasSkill) MyTool::PlayClick();
    battleCardPanel->UpdateSpellIntroduce(isOn && hasSkill ? Skill.get() : nullptr);
}

void BattleCardPanel::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, HeadIcon, MonsterName, MonsterLevel, HPText, ATK_Text, DEF_Text, SPD_Text, CRT_Text,
                  CRT_DAG_Text, EFF_Text, RAT_Text, SpellNameText, SpellCostText, SpellConentText, CloseBtn,
                  MSpells, SpellOrder);
}

void BattleCardPanel::OnCreate() {
    CloseBtn->onClick.Add(this, &BattleCardPanel::Hide);
}

void BattleCardPanel::OnShow() {
    EventCenter::AddListener(EventCode::GAME_END, this, &BattleCardPanel::Hide);
    EventCenter::AddListener(EventCode::ON_ACTION_END, this, &BattleCardPanel::UpdateCombat);
}

void BattleCardPanel::OnHide() {
    EventCenter::RemoveListener(EventCode::GAME_END, this, &BattleCardPanel::Hide);
    EventCenter::RemoveListener(EventCode::ON_ACTION_END, this, &BattleCardPanel::UpdateCombat);
}

void BattleCardPanel::Hide() {
    MyTool::PlayClick();
    MyTool::CloseUIPanel(UIPanelName::BattleCardPanel);
}

void BattleCardPanel::SetCard(MonsterCard* unit) {
    card = unit;
    // The unit must not be null here: of the four steps in UpdateData, only UpdateCombat copes
    // with having none.
    UpdateData();
}

void BattleCardPanel::UpdateData() {
    SetHeadIcon();
    UpdateCombat();
    UpdateOrderSpell();
    UpdateSpell();
}

void BattleCardPanel::SetHeadIcon() const {
    HeadIcon->SetSprite(SaveLoadSprites::MonsterIcon(card->Kind().resPath));
    MonsterName->SetText(card->Kind().name);
    MonsterLevel->SetText(fmt::format("Lv.{}", card->Info->GetLevel()));
}

void BattleCardPanel::UpdateCombat() {
    Log::Info("UpdateCombat");
    // The event listener can run while no unit is set, since card starts out empty.
    if (!card) return;
    const CombatNumericBox& numbers = card->combatNum;
    ShowAttribute(*HPText, numbers.Blood);
    ShowAttribute(*ATK_Text, numbers.Attack);
    ShowAttribute(*DEF_Text, numbers.Defence);
    ShowAttribute(*SPD_Text, numbers.Speed);
    ShowAttribute(*CRT_Text, numbers.CritRate, "%");
    ShowAttribute(*CRT_DAG_Text, numbers.CritDemage, "%");
    ShowAttribute(*EFF_Text, numbers.EffectDefense, "%");
    ShowAttribute(*RAT_Text, numbers.EffectHit, "%");
}

void BattleCardPanel::UpdateOrderSpell() {
    const UserMonsterInfo& record = *card->Info;
    for (size_t slot = 0; slot < record.ALT.size(); ++slot) {
        // Text that is no number, such as the "X" that MonsterFactory fills in, gives an empty
        // slot.
        const auto id = TryParseInt(record.ALT[slot]);
        // Only the text "1" opens a slot. SpellOrder must have at least as many slots as ALT,
        // otherwise at() throws.
        SpellOrder.at(slot)->LockSkill(record.ALT_STATE[slot] != "1");
        SpellOrder.at(slot)->UpdateShow(*this, id ? card->SkillManager->GetByID(*id) : nullptr);
    }
}

void BattleCardPanel::UpdateSpell() {
    const auto& skills = card->SkillManager->skillList;
    // Goes over the panel's slots and not over the skills, so slots without a skill are cleared
    // and skills beyond the last slot are left out.
    for (size_t slot = 0; slot < MSpells.size(); ++slot) {
        MSpells[slot]->LockSkill(false);
        MSpells[slot]->UpdateShow(*this, slot < skills.size() ? skills[slot] : nullptr);
    }
    // Selects the first slot, so that the panel opens with its texts filled. It has to follow the
    // loop, because UpdateShow switches each toggle off.
    MSpells.at(0)->tog->SetOn(true);
}

void BattleCardPanel::UpdateSpellIntroduce(const Skill* skill) const {
    SpellNameText->SetText(skill ? skill->Info.name : "技能名称");
    SpellCostText->SetText(std::to_string(skill ? skill->Info.cost : 0));
    SpellConentText->SetText(skill ? skill->Describe(skill->Info.des) : "--");
}

}  // namespace quorix
