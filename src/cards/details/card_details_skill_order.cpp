/*
 * Draws the row of skill slots from the card's stored order, clears entries after a drag and
 * unlocks further slots. The slot number is the common index into `ALT`, `ALT_STATE` and the
 * panel's lists of frames and holders. An unlock starts with a click on a locked frame, leaves the
 * slot number in `PlayAdManager` while the dialog and the ad run, and ends in UnlockSlot, which
 * updates the card and redraws the locks.
 */
#include "ads/play_ad_manager.h"
#include "cards/details/card_art_holder.h"
#include "cards/details/my_card_details_panel.h"
#include "cards/details/skill_icons.h"
#include "cards/ownership.h"
#include "data/rules/game_data.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/const_data.h"
#include "framework/events/delegate_mgr.h"
#include "framework/messages/message_types.h"
#include "framework/my_tool.h"
#include "framework/resources/save_load_sprites.h"

namespace quorix {
namespace {

constexpr int kSlotCount = UserMonsterInfo::kOrderSlotCount;

// Slot 0 counts as unlocked whatever its stored state.
bool IsLocked(const UserMonsterInfo& card, int slot) {
    return slot > 0 && card.ALT_STATE.at(slot) == kSlotLocked;
}

// The overlay is a sibling of the frame, so it is looked up from their common parent.
GameObject& LockOverlay(const Button& frame) {
    return *frame.Owner()->Parent()->Find("lockBtn");
}

}  // namespace

void MyCardDetailsPanel::UpdateSpellOrderCardArtHolderState() {
    if (!selfInfo) return;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        Button& frame = *SpellOrderLockBtns.at(slot);
        const bool locked = IsLocked(*selfInfo, slot);
        // The frame takes clicks only while its slot is locked, because its click does nothing but
        // offer the unlock.
        frame.SetEnabled(locked);
        LockOverlay(frame).SetActive(locked);
        frame.Owner()->Find("Flame/Selected")->SetActive(false);
    }
}

void MyCardDetailsPanel::SettingSpellOrderCardArtHolderInfos() {
    if (!selfInfo) return;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        // A reference, so the next line empties the card's own entry and a locked slot cannot keep
        // a skill.
        std::string& skillId = selfInfo->ALT[slot];
        if (IsLocked(*selfInfo, slot)) skillId = kEmptySlot;
        // An open slot that names a skill the card does not have is merely drawn empty here; its
        // entry stays.
        const bool filled = selfInfo->ALT_STATE[slot] == kSlotOpen && HasSkill(*selfInfo, skillId);
        ShowSlotSkill(slot, filled ? SaveLoadSprites::SpellIcon(skillId) : nullptr);
    }
}

void MyCardDetailsPanel::UpdateSpellOrderCardArtHolderInfos() {
    if (!selfInfo) return;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const Image& icon = *spellOrderCardArtHolder.at(slot)->selfChildIcon;
        // An icon counts only while it is active, in an open slot, and named after a skill of this
        // card. Whoever hides an icon during a drag must therefore show it again before this runs,
        // or the slot is emptied.
        const bool filled = icon.Owner()->IsActiveSelf() && selfInfo->ALT_STATE[slot] == kSlotOpen &&
                            HasSkill(*selfInfo, IconName(icon));
        // Only emptied slots are written; a filled one keeps the entry it has.
        if (!filled) selfInfo->ALT[slot] = kEmptySlot;
        ShowSlotSkill(slot, filled ? icon.GetSprite() : nullptr);
    }
    SaveData::Cards().MarkChanged();
}

void MyCardDetailsPanel::ShowSlotSkill(int slot, const Sprite* skillIcon) {
    const GameObject& frame = *SpellOrderLockBtns.at(slot)->Owner();
    Image& icon = *spellOrderCardArtHolder.at(slot)->selfChildIcon;
    icon.SetSprite(skillIcon);
    icon.Owner()->SetActive(skillIcon != nullptr);
    if (skillIcon) {
        ShowSkillMarks(frame, icon, GetSpellLevel(skillIcon->name));
    } else {
        // Without a skill, the level, the kind mark and the highlight would otherwise remain from
        // the previous one.
        for (const char* mark : {"LV", "SpellTipIcon", "Flame/Selected"}) frame.Find(mark)->SetActive(false);
    }
}

void MyCardDetailsPanel::SettingSpellOrderNewCardFXState(int index) {
    // All effects go off first, so at most one slot celebrates at a time.
    for (const auto& slot : SpellOrdersObj) slot->Find("NewCardFX")->SetActive(false);
    if (index != 0) SpellOrdersObj.at(index)->Find("NewCardFX")->SetActive(true);
}

void MyCardDetailsPanel::ClickShowSpellIconDrag(bool showState, const std::string& spellIconName) {
    MoveToPointer(*DragSkillIcon->Owner());
    const Sprite* icon = SaveLoadSprites::SpellIcon(spellIconName);
    // A call for a skill other than the one last clicked changes neither the sprite nor its
    // visibility, though the icon has already moved.
    if (!icon || curClickSpellName != spellIconName) return;
    DragSkillIcon->SetSprite(icon);
    DragSkillIcon->Owner()->SetActive(showState);
}

void MyCardDetailsPanel::OfferSlotUnlock(int slot) {
    // The overlay set by UpdateSpellOrderCardArtHolderState decides, so the click on an open slot
    // does nothing, not even a sound.
    if (!LockOverlay(*SpellOrderLockBtns.at(slot)).IsActiveSelf()) return;
    if (GameData::cardDetailIsCanOperate) {
        // Stored before the dialog opens, because the reward event carries no slot number and
        // AdCallBackSpellUnLock reads it from here.
        PlayAdManager::spellUnLockPosIndex = slot;
        const auto playAd = [] { DelegateMgr::Instance().adPlayEvent(ConstData::adId_3); };
        GameData::AdvisingTipCallBack("技能框解锁", "是否解锁额外技能槽？", playAd, {}, kDialogSilent,
                                      "给我开", "不要");
    }
    MyTool::PlayClick();
}

void MyCardDetailsPanel::AdCallBackSpellUnLock() {
    const int slot = PlayAdManager::spellUnLockPosIndex;
    // Slots that are always open need no reward, and a number outside the row would make `at`
    // throw in UnlockSlot.
    if (slot >= kAlwaysOpenSlots && slot < kSlotCount) UnlockSlot(slot);
}

void MyCardDetailsPanel::UnlockSlot(int slot) {
    // Identifiers are reused, so the update of a card that is gone could overwrite another.
    if (!IsOwned(selfInfo)) return;
    selfInfo->ALT_STATE.at(slot) = kSlotOpen;
    SaveData::Cards().OperateMonsterData({{CardOperation::Update, selfInfo}});
    UpdateSpellOrderCardArtHolderState();
    SettingSpellOrderNewCardFXState(slot);
}

}  // namespace quorix
