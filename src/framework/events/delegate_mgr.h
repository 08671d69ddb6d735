/*
 * Gathers the notices that screens and services send each other, so that a sender and its
 * listeners need to know this hub but not one another. A listener registers on an event with Add,
 * and the sender calls that event like a function with the arguments of its signature. The hub
 * keeps no game data itself; a notice carries only its arguments, and a listener fetches anything
 * else it needs elsewhere.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "framework/singleton.h"

namespace quorix {

// Declarations are enough here, since the signatures only pass pointers to these types. Code that
// looks inside them must include their definitions.
class GameObject;
class UserMonsterInfo;

/// The event hub through which screens and services notify each other. Main thread only.
///
///     DelegateMgr::Instance().refreshEggTip.Add(this, &EggTipManager::RefreshEggTip);
///     DelegateMgr::Instance().refreshEggTip();
class DelegateMgr : public Singleton<DelegateMgr> {
public:
    using Card = std::shared_ptr<UserMonsterInfo>;

    // The hall

    Event<void()> refreshEggsInfo;
    Event<void()> refreshEggTip;
    Event<void()> openGroupEgg;
    Event<void()> refreshBoxInfoTxt;
    Event<void()> updateSelfNickName;
    Event<void()> updateRankInfoShow;
    // An int can carry the largest amount: ConstData::goldMax is 99999999, well below the 32-bit
    // limit of 2147483647.
    Event<void(int gold)> updateHallGoldShow;

    // Card details and level-up

    Event<void(bool showState, const std::string& spellIconName)> cardDetailsPanel_ClickShowSpellIconDrag;
    Event<void()> updateSpellOrderCardArtHolderInfos;
    Event<void(int spellID, int spellLevel)> updateSpellDetailsInfo;
    Event<void(int expValue)> cardUpLevelEvent;
    Event<void(int expValue)> upLevelSuccessRemoveChangeCards;
    // The one event here with a result: the caller gets an int back, where the others only notify.
    Event<int(int expValue)> monsterCardUpLevelPreview;
    Event<void(GameObject* curTran)> updateSpellViewSelfSpellFlameKuangState;
    Event<void()> hideSpellFlameState;
    Event<void()> spellUnLock;
    Event<void()> initDetailPanelShow;
    Event<void(int gold)> updateUpLevelGoldShow;

    // The team editor

    Event<void(bool state)> settingEmptyGridBtnState;
    Event<void()> saveTeamMonsterCardInfoAndSort;
    // The list is passed by reference, so a listener that needs it later must copy it. Such a copy
    // still shares the monsters themselves, because a Card is a shared pointer.
    Event<void(const std::vector<Card>& sortMonsterCardInfo)> automaticTeamMonsterCard;
    Event<void(bool showState, const Card& monsterInfo)> settingDragMonsterInfo;
    Event<void(int curIndex)> refreshCardShow;
    Event<void(int curIndex)> upLevelSuccessRefreshCardShow;
    Event<void(const std::vector<int>& UpLevelCardIdList)> uplevelSuccessRefreshTeamInfo;
    Event<void()> refreshAllShowCardLockState;
    Event<void(GameObject* monsterCard, bool cardPosIsUpdate)> cardPutback;
    Event<void()> showCardTeamIncon;
    Event<void(int pageIndex)> resetPageIndex;
    Event<void()> refreshBoxInfoTxt_CardParty;

    // Fusion

    Event<void(bool state)> settingEmptyGridBtnState_FusionPanel;
    Event<void()> hideFusionCardParentBgKuangState;
    Event<void()> updateFusionCardIdList;
    // Independent of `refreshCardShow`: raising one does not reach the listeners of the other. The
    // same holds for the other pairs that differ only in a suffix.
    Event<void(int onToggleIndex)> refreshCardShow_FusionPanel;
    Event<void()> lockCurClickCardEvent_FusionPanel;
    Event<void(const std::vector<int>& UpLevelCardIdList)> cardUpLevel_FusionPanel;

    // Shop, battle and arena

    Event<void()> refreshShop;
    Event<void(int gold)> updateShopGoldShow;
    Event<void()> startBattle;
    Event<void()> battleHangup;
    Event<void()> battleAddSpeed;
    Event<void()> updateUserArenaTimes;

    // Rewarded videos; `Ad` is the slot's identifier

    Event<void(const std::string& Ad)> adCallBackEvent;
    // One event serves all slots, so a listener has to compare `Ad` with the slot it cares about.
    Event<void(const std::string& Ad)> adPlayEvent;
    Event<void(const std::string& Ad)> adCloseEvent;
    // From here on each slot has an event of its own, without an identifier, in the order of
    // `adId_1` to `adId_7` in ConstData.
    Event<void()> adCallBack_OpenAGroupEgg;
    Event<void()> adCallBack_RefreshShop;
    Event<void()> adCallBack_SpellUnLock;
    Event<void()> adCallBack_AddCardCount;
    Event<void()> adCallBack_BattleHangup;
    Event<void()> adCallBack_BattleAddSpeed;
    Event<void()> adCallBack_CardUpLevel;
};

}  // namespace quorix
