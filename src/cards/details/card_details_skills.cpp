/*
 * Draws the three skills of the shown monster, the details of one skill and the highlights. The
 * icons are set first, because the views then take the skill's name and kind from the icon.
 * Drawing a view is not a pure read: it spends the card's proficiency, so levels must be read
 * after that. In a preview there is no card, and each view shows no progress and the default
 * level. The level and kind marks drawn here also serve the slots of the skill order.
 */
#include <algorithm>

#include "cards/details/my_card_details_panel.h"
#include "cards/details/skill_icons.h"
#include "data/design/static_data_root.h"
#include "data/rules/level_progress.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/const_data.h"
#include "framework/resources/save_load_sprites.h"

namespace quorix {
namespace {

constexpr int kPercent = 100;

// The path must lead to an object with a `Text`, as both lookups are used directly.
void SetTextAt(const GameObject& parent, std::string_view path, std::string text) {
    parent.Find(path)->GetComponent<Text>()->SetText(std::move(text));
}

const SkillBaseInfo* FindSkill(int id) {
    return StaticDataRoot::Instance().GetSkillBaseData().GetInfoById(id);
}

}  // namespace

void MyCardDetailsPanel::SettingSelfSkillIcons() {
    const MonsterBaseInfo& kind = ShownKind();
    const std::array skillIds{kind.skill1, kind.skill2, kind.skill3};
    Log::Info("技能图标名称：{}  {}  {}", kind.skill1, kind.skill2, kind.skill3);
    for (size_t position = 0; position < skillIds.size(); ++position) {
        const Sprite* icon = SaveLoadSprites::SpellIcon(skillIds[position]);
        if (!icon) continue;
        selfSkillIcons.at(position)->SetSprite(icon);
        spellIndex[position] = icon->name;
    }
    // Has to follow the loop, since the views read the icons, and precede the details, since it
    // may raise `SK1_LV`.
    UpdateSelfSkillInfos();

    // The icon's name doubles as the skill's number. If it is no number, the details are left
    // alone.
    if (const auto first = TryParseInt(IconName(*selfSkillIcons.front()))) {
        UpdateSpellDetailsInfo(*first, selfInfo ? selfInfo->SK1_LV : ConstData::skillLevelDefault);
    }
    UpdateSpellViewSelfSpellFlameKuangState(SpellViewSpells.front()->Find("Spell"));
}

void MyCardDetailsPanel::UpdateSelfSkillInfos() {
    UpdateSelfSkillOneInfo();
    UpdateSelfSkillTwoInfo();
    UpdateSelfSkillThreeInfo();
}

void MyCardDetailsPanel::UpdateSkillView(int position) {
    const GameObject& view = *SpellViewSpells.at(position);
    const Image& icon = *selfSkillIcons.at(position);
    // Spending comes before the level is read two lines below, so a level gained just now is shown
    // at once.
    const float progress = selfInfo ? SpendProficiency(*selfInfo, position) : 0;
    const int level = selfInfo ? selfInfo->SkillLevel(position) : ConstData::skillLevelDefault;

    view.Find("lv/Fill")->GetComponent<Image>()->SetFillAmount(progress);
    // The cast cuts off decimals: a progress of 0.999 reads "99%", so "100%" does not appear too
    // early.
    SetTextAt(view, "lv/Text", fmt::format("{}%", static_cast<int>(progress * kPercent)));
    const SkillBaseInfo* skill = SkillOfIcon(icon);
    SetTextAt(view, "Spell/Name", skill ? skill->name : "");
    ShowSkillMarks(*view.Find("Spell"), icon, level);
}

void MyCardDetailsPanel::ShowSkillMarks(const GameObject& parent, const Image& icon, int level) const {
    SetTextAt(parent, "LV", fmt::format("Lv{}", level));
    parent.Find("LV")->SetActive(true);
    GameObject* kindMark = parent.Find("SpellTipIcon");
    // Entry 1 is the passive mark and entry 0 the active one, so the list needs both in that
    // order.
    kindMark->GetComponent<Image>()->SetSprite(spellTipIcons.at(IsPassive(SkillOfIcon(icon)) ? 1 : 0));
    kindMark->SetActive(true);
}

void MyCardDetailsPanel::UpdateSpellDetailsInfo(int spellID, int spellLevel) {
    Log::Info("技能ID：{}", spellID);
    // Numbers of 0 or less are not looked up. Without a known skill the details keep what they
    // showed before.
    const SkillBaseInfo* skill = spellID > 0 ? FindSkill(spellID) : nullptr;
    if (!skill) return;

    // The clamp keeps the index below within the table: with a maximum of 5, a requested level 7
    // becomes 5 and reads `percent[4]`. The table thus needs an entry for each level up to the
    // maximum.
    const int level = std::clamp(spellLevel, ConstData::skillLevelDefault, skill->MaxLevel());
    std::string description = skill->des;
    // The description holds "--" where the level's number belongs. A skill without a table keeps
    // its text unchanged.
    if (!skill->percent.empty())
        description = ReplaceAll(description, "--", std::to_string(skill->percent[level - 1]));
    SetTextAt(*SpellDetails, "name", skill->name);
    SetTextAt(*SpellDetails, "cost/Text", std::to_string(skill->cost));
    SetTextAt(*SpellDetails, "lv", level == skill->MaxLevel() ? "Max" : fmt::format("Lv{}", level));
    SetTextAt(*SpellDetails, "effectNow", std::move(description));
}

int MyCardDetailsPanel::GetSpellLevel(const std::string& curSpellIconName) const {
    return SkillLevelOf(selfInfo.get(), curSpellIconName);
}

void MyCardDetailsPanel::HideSpellBgKuang() {
    // Null clears the three skills without choosing a new one; the loop then does the same for the
    // slots.
    UpdateSpellViewSelfSpellFlameKuangState(nullptr);
    for (const auto& frame : SpellOrderLockBtns) frame->Owner()->Find("Flame/Selected")->SetActive(false);
}

void MyCardDetailsPanel::UpdateSpellViewSelfSpellFlameKuangState(GameObject* curTran) {
    for (const auto& view : SpellViewSpells) {
        // The plain frame stays on for the selected skill too; the highlight is shown in addition.
        view->Find("Spell/Flame/Disabled")->SetActive(true);
        view->Find("Spell/Flame/Selected")->SetActive(false);
    }
    // The argument is the "Spell" child, not the whole view, so this path begins one step further
    // down than those above.
    if (curTran) curTran->Find("Flame/Selected")->SetActive(true);
}

}  // namespace quorix
