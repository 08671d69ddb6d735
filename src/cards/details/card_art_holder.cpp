/*
 * Handles one slot of the skill order: its selection, the start of a drag, and the drop. A slot
 * enters itself as the drop target in static fields of `SkillDrag`, which all slots share. The
 * card comes from `GameData`, and a drop writes straight into its `ALT` before the delegate
 * announces it.
 */
#include "cards/details/card_art_holder.h"

#include "cards/details/skill_drag.h"
#include "cards/details/skill_icons.h"
#include "data/rules/game_data.h"
#include "engine/core/text.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/input.h"
#include "framework/events/delegate_mgr.h"

namespace quorix {

QUORIX_COMPONENT(CardArtHolder);

void CardArtHolder::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, spellPosIndex, selfSelectedObj, selectedObjs, selfChildIcon);
}

const CardPtr& CardArtHolder::GetUserMonsterInfo() {
    return GameData::openMonsterCardDetailInfo;
}

bool CardArtHolder::IsOpen() const {
    const CardPtr& card = GetUserMonsterInfo();
    // Slot 0 is open on every card; the others need their entry in `ALT_STATE`.
    return card && (spellPosIndex == 0 || card->ALT_STATE.at(spellPosIndex) == kSlotOpen);
}

void CardArtHolder::MyInit() {
    const CardPtr& card = GetUserMonsterInfo();
    const std::string skillId = IconName(*selfChildIcon);
    // An icon whose name is no number stays as it is.
    if (!card || !TryParseInt(skillId)) return;
    selfChildIcon->Owner()->SetActive(HasSkill(*card, skillId) && card->ALT.at(spellPosIndex) != kEmptySlot);
}

void CardArtHolder::OnPointerDown(const PointerEvent&) {
    downMouse0Is = Input::PointerWentDown();
    GameObject* icon = selfChildIcon->Owner();
    if (!downMouse0Is || !IsOpen() || !icon->IsActiveSelf()) return;

    // Where no drag may start, as for a passive skill, the press still selects the slot and asks
    // for its details.
    if (GameData::cardDetailIsCanOperate && !IsPassive(SkillOfIcon(*selfChildIcon))) {
        icon->SetActive(false);
        // The slot begins as its own drop target.
        SkillDrag::dragCardParent = this;
        SkillDrag::dragCardArt_CardHolder = icon;
        SkillDrag::BeginDrag(IconName(*selfChildIcon));
    }
    RefreshSpellDetailsInfo();
    SettingSelectedKuangState();
}

void CardArtHolder::OnPointerUp(const PointerEvent&) {
    if (downMouse0Is) SkillDrag::mouseIsUp = true;
}

void CardArtHolder::OnDragOver() {
    // The flag starts as true, so a slot that was never pressed can take a drop.
    if (!downMouse0Is || !IsOpen()) return;
    SkillDrag::dragCardParent = this;
    SkillDrag::dragCardArt_CardHolder = selfChildIcon->Owner();
}

void CardArtHolder::OnDragLeave() {
    const CardArtHolder* target = SkillDrag::dragCardParent;
    // The next slot may have entered itself already, and its claim has to stand.
    if (!downMouse0Is || (target && target != this)) return;
    SkillDrag::dragCardParent = nullptr;
    SkillDrag::dragCardArt_CardHolder = nullptr;
}

void CardArtHolder::SettingChildIcon(const Sprite* sprite) {
    const CardPtr& card = GetUserMonsterInfo();
    if (!card) return;
    // Only hides the icon; the card's order keeps its entry.
    if (!sprite) {
        selfChildIcon->Owner()->SetActive(false);
    } else if (TryParseInt(sprite->name)) {
        const bool accepted = HasSkill(*card, sprite->name);
        card->ALT.at(spellPosIndex) = accepted ? sprite->name : kEmptySlot;
        selfChildIcon->Owner()->SetActive(accepted);
        if (accepted) {
            selfChildIcon->SetSprite(sprite);
            SkillDrag::dragCardParent = nullptr;
        }
    }
    DelegateMgr::Instance().updateSpellOrderCardArtHolderInfos();
}

void CardArtHolder::RefreshSpellDetailsInfo() const {
    RequestSkillDetails(*selfChildIcon);
}

void CardArtHolder::SettingSelectedKuangState() {
    // The slot's own highlight is among these, so it is lit last.
    for (const auto& highlight : selectedObjs) highlight->SetActive(false);
    DelegateMgr::Instance().hideSpellFlameState();
    selfSelectedObj->SetActive(true);
}

Routine CardArtHolder::WaitNext() {
    co_await WaitSeconds(SkillDrag::kTargetGraceSeconds);
    // Another slot may have become the target during the wait.
    if (SkillDrag::dragCardParent == this) SkillDrag::dragCardParent = nullptr;
    SkillDrag::dragCardArt_CardHolder = nullptr;
}

}  // namespace quorix
