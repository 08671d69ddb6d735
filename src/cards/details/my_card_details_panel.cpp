/*
 * Runs the screen from opening to closing and draws its pages. OnStart connects the buttons and
 * the hub's events, OnShow takes the card from `GameData`, and turning a page swaps in another
 * card. These ways meet in CardPage, which draws everything from `selfInfo`, or from the previewed
 * kind when that is null, so a card must be adopted before it runs. Two flags in `GameData` decide
 * whether the extras are shown and whether the card may be changed. `curShowCardIndex` is the
 * starting point for paging and for both arrows.
 */
#include "cards/details/my_card_details_panel.h"

#include <algorithm>

#include "ads/ad_manager.h"
#include "cards/details/card_art_holder.h"
#include "cards/details/skill_icons.h"
#include "cards/ownership.h"
#include "cards/tiles/card_details_monster.h"
#include "data/rules/game_data.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/const_data.h"
#include "framework/events/delegate_mgr.h"
#include "framework/my_tool.h"

namespace quorix {
namespace {

// Added to the page position at each step, so a direction must not be 0, or the search in
// NeighbourPage might not end.
constexpr int kNext = 1;
constexpr int kPrevious = -1;
// Named after what a click would do, not after the card's present state.
constexpr Color kUnlockButtonColour = Color::Hex(0x12FF00);
constexpr Color kLockButtonColour = Color::Hex(0xFF4949);

}  // namespace

QUORIX_COMPONENT(MyCardDetailsPanel);

void MyCardDetailsPanel::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, backBtn, nextCardBtn, upCardBtn, lockBtn, upLevelBtn, CardPageEmpty, selfName,
                  CardDetailsMonsterInstance, lockIcon, lockIconAnim, canIsOperateObjs);
    QUORIX_FIELDS(fields, lv, upLevelInfoTxt, lvBar, attackValueTxt, attackLevel, defenceValueTxt,
                  defenceLevel, bloodValueTxt, bloodLevel, speedValueTxt, speedLevel, baoValueTxt, baoLevel,
                  xiaoValueTxt, xiaoLevel, effectDefenceTxt, effectDefenceLevel, critDemageTxt,
                  critDemageLevel);
    QUORIX_FIELDS(fields, selfSkillIcons, SpellViewSpells, SpellDetails, spellTipIcons);
    QUORIX_FIELDS(fields, SpellOrdersObj, SpellOrderLockBtns, spellOrderCardArtHolder, DragSkillIcon);
}

void MyCardDetailsPanel::OnShow() {
    // First, because the ownership test, the page position and the drawing all read `selfInfo`.
    Adopt(GameData::openMonsterCardDetailInfo);
    // A list of drops or hatched cards may still show one that has been consumed. Feeding it would waste
    // cards.
    if (selfInfo && !IsOwned(selfInfo)) GameData::cardDetailIsCanOperate = false;
    FindPagePosition();
    // Shown when there are pages, despite its name.
    CardPageEmpty->SetActive(!GameData::CardDetailsPageCardIDs.empty());
    CardPage();
}

void MyCardDetailsPanel::OnStart() {
    ListenToButtons();
    OnRegisterEvents();
    LoadRewardAd();
}

void MyCardDetailsPanel::OnHide() {
    DragSkillIcon->Owner()->SetActive(false);
    // The arguments are reset, so that an opening which sets only some of them does not inherit a
    // card, a preview or a permission from the last one.
    GameData::ClearCardDetailsPageCards();
    GameData::cardDetailIsShowOtherInfos = false;
    GameData::cardDetailIsCanOperate = false;
    GameData::openMonsterCardDetailInfo = nullptr;
    GameData::openMonsterPreviewInfo = nullptr;
}

void MyCardDetailsPanel::ListenToButtons() {
    backBtn->onClick.Add(this, &MyCardDetailsPanel::Leave);
    nextCardBtn->onClick.Add(this, [this] { TurnPage(kNext); });
    upCardBtn->onClick.Add(this, [this] { TurnPage(kPrevious); });
    lockBtn->onClick.Add(this, [this] {
        MyTool::PlayClick();
        LockBtnEvent();
    });
    upLevelBtn->onClick.Add(this, &MyCardDetailsPanel::OpenLevelUp);
    // Slot 0 is left out because it never counts as locked. Each listener copies its own slot
    // number, as the loop variable is gone by the time of a click.
    for (int slot = 1; slot < UserMonsterInfo::kOrderSlotCount; ++slot) {
        SpellOrderLockBtns.at(slot)->onClick.Add(this, [this, slot] { OfferSlotUnlock(slot); });
    }
}

void MyCardDetailsPanel::OnRegisterEvents() {
    using Panel = MyCardDetailsPanel;
    DelegateMgr& hub = DelegateMgr::Instance();
    hub.cardDetailsPanel_ClickShowSpellIconDrag.Add(this, &Panel::ClickShowSpellIconDrag);
    hub.updateSpellOrderCardArtHolderInfos.Add(this, &Panel::UpdateSpellOrderCardArtHolderInfos);
    hub.updateSpellDetailsInfo.Add(this, &Panel::UpdateSpellDetailsInfo);
    hub.updateSpellViewSelfSpellFlameKuangState.Add(this, &Panel::UpdateSpellViewSelfSpellFlameKuangState);
    hub.cardUpLevelEvent.Add(this, &Panel::MonsterCardUplevelEvent);
    // The one handler here with a result, the ID of the step that the card would work towards.
    hub.monsterCardUpLevelPreview.Add(this, &Panel::MonsterCardUpLevelPreview);
    hub.hideSpellFlameState.Add(this, &Panel::HideSpellBgKuang);
    // Brings no slot number; the handler takes it from `PlayAdManager`, where OfferSlotUnlock put
    // it.
    hub.spellUnLock.Add(this, &Panel::AdCallBackSpellUnLock);
    hub.upLevelSuccessRemoveChangeCards.Add(this, &Panel::UpLevelSuccessRemoveChangeCards);
    hub.initDetailPanelShow.Add(this, &Panel::CardPage);
}

void MyCardDetailsPanel::LoadRewardAd() {
    // This is the ad that OfferSlotUnlock plays, requested here ahead of the click.
    AdManager::Instance().LoadReward(ConstData::adId_3);
    AdManager::Instance().LoadReward(ConstData::adId_7);
}

void MyCardDetailsPanel::Adopt(CardPtr card) {
    selfInfo = std::move(card);
    // The first slots are opened on every card taken up, whatever was stored, so drawing and
    // dragging need no special case for them.
    if (selfInfo) std::fill_n(selfInfo->ALT_STATE.begin(), kAlwaysOpenSlots, kSlotOpen);
}

// A card takes precedence over a preview. A missing kind ends in the exception, so callers can use
// the reference without a check.
const MonsterBaseInfo& MyCardDetailsPanel::ShownKind() const {
    const MonsterBaseInfo* kind = selfInfo ? selfInfo->BaseInfo() : GameData::openMonsterPreviewInfo;
    if (!kind) throw std::logic_error("the card details were opened without a known monster");
    return *kind;
}

void MyCardDetailsPanel::CardPage() {
    // Whatever belongs to the previous page goes first: the dragged icon, the drag's state and the
    // highlights. HideSpellBgKuang has to precede SettingBaseInfoShow, which highlights the first
    // skill again.
    ClickShowSpellIconDrag(false, "");
    ForgetDrag();
    HideSpellBgKuang();
    SettingBaseInfoShow();
    SettingOperateState();
    SettingSpellOrderNewCardFXState(0);
    if (GameData::cardDetailIsShowOtherInfos) {
        UpdateSpellOrderCardArtHolderState();
        // Comes after SettingBaseInfoShow, which may have raised skill levels that the slots show
        // as well.
        SettingSpellOrderCardArtHolderInfos();
        // True, because a page that has just been drawn shows the lock without the animation.
        RefreshLockBtnState(true);
    }
    if (selfInfo) {
        CardDetailsMonsterInstance->InitInfo(selfInfo);
    } else {
        CardDetailsMonsterInstance->InitInfo(ShownKind());
    }
    ShowPageArrows();
}

void MyCardDetailsPanel::SettingBaseInfoShow() {
    selfName->SetText(ShownKind().name);
    SettingSelfSkillIcons();
    UpdateSelfLvInfo();
}

void MyCardDetailsPanel::SettingOperateState() {
    const bool showsExtras = GameData::cardDetailIsShowOtherInfos;
    const bool canOperate = GameData::cardDetailIsCanOperate;
    for (const auto& gated : canIsOperateObjs) {
        // Compares addresses, so the loop must go by reference. With the extras shown but no
        // permission to change the card, only the last of the objects is visible.
        const bool isLast = &gated == &canIsOperateObjs.back();
        gated->SetActive(showsExtras && (canOperate || isLast));
    }
    Log::Info("是否能显示：{}", showsExtras);
    Log::Info("是否能操作：{}", canOperate);
}

void MyCardDetailsPanel::FindPagePosition() {
    if (!selfInfo) return;
    const std::vector<int>& pages = GameData::CardDetailsPageCardIDs;
    const auto found = std::ranges::find(pages, selfInfo->ID);
    // A card that is not in the list leaves the position as it was.
    if (found != pages.end()) curShowCardIndex = static_cast<int>(found - pages.begin());
}

std::optional<int> MyCardDetailsPanel::NeighbourPage(int direction) const {
    const std::vector<int>& pages = GameData::CardDetailsPageCardIDs;
    // The signed size matters, since going back ends at -1. From position 2, with the card at 3
    // gone and one at 4, the next page is 4.
    for (int page = curShowCardIndex + direction; page >= 0 && page < std::ssize(pages); page += direction) {
        if (SaveData::Cards().GetMonsterInfoFromID(pages[page])) return page;
    }
    return std::nullopt;
}

void MyCardDetailsPanel::TurnPage(int direction) {
    const std::optional<int> page = NeighbourPage(direction);
    // The last neighbour may have disappeared since the arrows were drawn. The page then stays,
    // and the arrows are brought up to date.
    if (!page) return ShowPageArrows();
    curShowCardIndex = *page;
    Adopt(SaveData::Cards().GetMonsterInfoFromID(GameData::CardDetailsPageCardIDs[*page]));
    // Keeps the shared argument the same as the card on screen.
    GameData::openMonsterCardDetailInfo = selfInfo;
    CardPage();
}

void MyCardDetailsPanel::ShowPageArrows() {
    nextCardBtn->Owner()->SetActive(NeighbourPage(kNext).has_value());
    upCardBtn->Owner()->SetActive(NeighbourPage(kPrevious).has_value());
}

void MyCardDetailsPanel::RefreshLockBtnState(bool firstIs) {
    if (!selfInfo) return;
    const bool locked = selfInfo->LOCK == 1;
    const GameObject* button = lockBtn->Owner();
    // Colour and caption offer the opposite of the present state: a locked card gets the unlock
    // colour and "解锁".
    button->GetComponent<Image>()->SetColor(locked ? kUnlockButtonColour : kLockButtonColour);
    button->GetComponentInChildren<Text>(true)->SetText(locked ? "解锁" : "锁定");

    // Both animations stay off on a first drawing. On a toggle exactly one is on, and the plain
    // icon is left as it was.
    lockIconAnim.at(0)->SetActive(!firstIs && !locked);
    lockIconAnim.at(1)->SetActive(!firstIs && locked);
    if (firstIs) lockIcon->SetActive(locked);
}

void MyCardDetailsPanel::LockBtnEvent() {
    if (!selfInfo) return;
    // Only 1 means locked; any other value counts as open and becomes 1.
    selfInfo->LOCK = selfInfo->LOCK == 1 ? 0 : 1;
    SaveData::Cards().MarkChanged();
    RefreshLockBtnState(false);
}

void MyCardDetailsPanel::Leave() {
    MyTool::PlayClick();
    // The fusion screen knows by itself whether one of its tiles is selected.
    DelegateMgr::Instance().lockCurClickCardEvent_FusionPanel();
    // The lock may have been toggled on this screen, so the other views of the cards are told
    // before it closes.
    DelegateMgr::Instance().refreshAllShowCardLockState();
    GameData::ClearCardDetailsPageCards();
    MyTool::CloseUIPanel(UIPanelName::cardDetailsPanel);
    GameData::GoldShowPanelOperate_Exit();
    GameData::SaveUserMonsterCardData(false);
}

}  // namespace quorix
