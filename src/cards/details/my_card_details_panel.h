/// The screen that shows one card, or one kind of monster, in full. Its arguments are in `GameData`; see
/// `data/views/open_card_details.h`. Each topic is implemented in a file of its own.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "cards/details/card_ratings.h"
#include "cards/details/skill_drag.h"
#include "data/player/user_monster_info.h"
#include "engine/scene/component.h"

namespace quorix {

class Button;
class CardDetailsMonster;
class Image;
class Text;
struct Sprite;

class MyCardDetailsPanel : public Component, public CardRatings, public SkillDrag {
public:
    using Objects = std::vector<Handle<GameObject>>;

    // ---- The screen, its pages and the lock (my_card_details_panel.cpp)

    void Bind(Fields& fields) override;
    void OnShow() override;
    void OnStart() override;
    void OnHide() override;

    /// Draws the whole page afresh.
    void CardPage();
    void SettingBaseInfoShow();
    void SettingOperateState();
    /// With `firstIs` the mark just appears; without, the padlock is seen to close or open.
    void RefreshLockBtnState(bool firstIs);
    void LockBtnEvent();
    static void LoadRewardAd();

    /// Null in a preview. It stays while the screen is hidden, for a reward that comes late.
    CardPtr selfInfo;
    /// The card's position in `GameData::CardDetailsPageCardIDs`.
    int curShowCardIndex = 0;

    Handle<Button> backBtn, nextCardBtn, upCardBtn, lockBtn, upLevelBtn;
    Handle<GameObject> CardPageEmpty;
    Handle<Text> selfName;
    Handle<CardDetailsMonster> CardDetailsMonsterInstance;
    Handle<GameObject> lockIcon;
    /// Unlocking, then locking.
    Objects lockIconAnim;
    /// Shown for a card that may be changed; the last one for any card.
    Objects canIsOperateObjs;

    // ---- Level and stats (card_details_stats.cpp)

    /// The real level, and all stats.
    void UpdateSelfLvInfo();
    // These three add, in green, what the card would gain from that much experience.
    void SettingAttackValueTxt(int offsetExp);
    void SettingDefenceValueTxt(int offsetExp);
    void SettingBloodValueTxt(int offsetExp);
    // These five add the argument itself.
    void SettingSpeedValueTxt(int offsetExp);
    void SettingCritRateTxt(int offsetExp);
    void SettingEffecHitTxt(int offsetExp);
    void SettingEffectDefence(int offsetExp);
    void SettingCritDemage(int offsetExp);

    Handle<Text> lv, upLevelInfoTxt;
    Handle<Image> lvBar;
    Handle<Text> attackValueTxt, defenceValueTxt, bloodValueTxt, speedValueTxt;
    Handle<Text> baoValueTxt, xiaoValueTxt, effectDefenceTxt, critDemageTxt;
    /// The letters of each stat, named "S" to "D".
    Objects attackLevel, defenceLevel, bloodLevel, speedLevel;
    Objects baoLevel, xiaoLevel, effectDefenceLevel, critDemageLevel;

    // ---- The three skills (card_details_skills.cpp)

    void SettingSelfSkillIcons();
    /// These also turn the card's proficiency into skill levels, which happens nowhere else.
    void UpdateSelfSkillInfos();
    void UpdateSelfSkillOneInfo() { UpdateSkillView(0); }
    void UpdateSelfSkillTwoInfo() { UpdateSkillView(1); }
    void UpdateSelfSkillThreeInfo() { UpdateSkillView(2); }
    void UpdateSpellDetailsInfo(int spellID, int spellLevel);
    int GetSpellLevel(const std::string& curSpellIconName) const;
    /// Takes the highlight off all skills and slots.
    void HideSpellBgKuang();
    /// Highlights that one of the three skills, or none.
    void UpdateSpellViewSelfSpellFlameKuangState(GameObject* curTran);

    std::array<std::string, UserMonsterInfo::kSkillCount> spellIndex;
    std::vector<Handle<Image>> selfSkillIcons;
    Objects SpellViewSpells;
    Handle<GameObject> SpellDetails;
    /// The marks of an active and of a passive skill.
    std::vector<const Sprite*> spellTipIcons;

    // ---- The skill order (card_details_skill_order.cpp)

    /// Shows which slots are locked.
    void UpdateSpellOrderCardArtHolderState();
    /// From the card to the slots.
    void SettingSpellOrderCardArtHolderInfos();
    /// From the slots to the card, after a drag.
    void UpdateSpellOrderCardArtHolderInfos();
    /// Celebrates that slot; 0 stands for none.
    void SettingSpellOrderNewCardFXState(int index);
    void ClickShowSpellIconDrag(bool showState, const std::string& spellIconName);
    void AdCallBackSpellUnLock();
    void SpellOrder_LockBtnClickEvents_1() { UnlockSlot(1); }
    void SpellOrder_LockBtnClickEvents_2() { UnlockSlot(2); }
    void SpellOrder_LockBtnClickEvents_3() { UnlockSlot(3); }
    void SpellOrder_LockBtnClickEvents_4() { UnlockSlot(4); }

    Objects SpellOrdersObj;
    /// The frames of the slots.
    std::vector<Handle<Button>> SpellOrderLockBtns;
    std::vector<Handle<CardArtHolder>> spellOrderCardArtHolder;
    Handle<Image> DragSkillIcon;

    // ---- Level-up (card_details_level_up.cpp)

    /// Tells the player when the campaign has not come far enough for that level.
    static bool CanUpLevel(int curLevel);
    /// Both give the level that the card would work towards afterwards.
    int MonsterCardUpLevelPreview(int offsetExp);
    int UpdateCardLevelTxt(int offsetExp);
    /// Checks a confirmed level-up and goes on to pay for it.
    void MonsterCardUplevelEvent(int expValue);
    /// Pays; the selected cards are fed once the server has confirmed that.
    void UpLevelSuccessRemoveChangeCards(int expValue);
    static bool OpenIsUpLevelAD(int /*curLevel*/, int /*upLevelLastLevel*/) { return false; }

private:
    /// Of the card, or else the one that is previewed.
    const MonsterBaseInfo& ShownKind() const;
    void ListenToButtons();
    void OnRegisterEvents();
    void Adopt(CardPtr card);
    void FindPagePosition();
    /// The position of the next card that still exists, going by `direction`.
    std::optional<int> NeighbourPage(int direction) const;
    void TurnPage(int direction);
    void ShowPageArrows();
    void Leave();

    void ShowLevel(int level, float exp);
    /// Also shows the level that the card would reach.
    int PreviewLevelsGained(int offsetExp);

    void UpdateSkillView(int position);
    /// The level and the kind mark beside a skill's icon.
    void ShowSkillMarks(const GameObject& parent, const Image& icon, int level) const;

    void ShowSlotSkill(int slot, const Sprite* skillIcon);
    void OfferSlotUnlock(int slot);
    void UnlockSlot(int slot);

    void OpenLevelUp();
    void ShowLevelUpResult();
};

}  // namespace quorix
