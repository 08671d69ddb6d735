/*
 * Links each ad slot to a reward through one table of roles. A request either plays a video or,
 * without one, goes straight to the callback; the callback finds the role by its slot and raises
 * that role's event, whose handler sets a static flag. The next update clears the flag and gives
 * the reward. The events are held by `DelegateMgr`, so the component has to be registered there
 * before a callback can have any effect.
 */
#include "ads/play_ad_manager.h"

#include <array>
#include <utility>

#include "ads/ad_manager.h"
#include "data/rules/game_data.h"
#include "engine/core/log.h"
#include "framework/events/delegate_mgr.h"
#include "framework/my_tool.h"
#include "net/shop_signals.h"

namespace quorix {

QUORIX_COMPONENT(PlayAdManager);

namespace {

// Empties `waiting` before the call, so an action that stores a new one there does not lose it,
// and a second call does not repeat the first. An empty action is skipped.
void RunOnce(Action& waiting) {
    if (const Action action = std::exchange(waiting, {})) action();
}

void GiveCardSlots() {
    Log::Info("更新用户卡牌卡槽数量===");
    // The count is updated first, so that the eggs and the waiting actions below already run with
    // the new one.
    GameData::UpdateUserCardCount(ConstData::cardAddOffset);
    GameData::OpenEggOpenFailEggs();
    RunOnce(ShopSignals::buyShopping);
    RunOnce(GameData::TaskAwardEvent);
}

struct AdRole {
    const std::string& slot;
    Event<void()> DelegateMgr::*hook;
    void (PlayAdManager::*noteReward)();
    // A reference to the static flag, which is why even a const role can clear it.
    bool& isDue;
    void (*giveReward)();
};

// The order of the entries is the order in which one update gives the rewards.
const std::array<AdRole, 7>& Roles() {
    static const std::array<AdRole, 7> roles = {{
        {ConstData::adId_1, &DelegateMgr::adCallBack_OpenAGroupEgg, &PlayAdManager::AdCallBack_OpenAGroupEgg,
         PlayAdManager::openAGroupEgg, [] { DelegateMgr::Instance().openGroupEgg(); }},
        {ConstData::adId_2, &DelegateMgr::adCallBack_RefreshShop, &PlayAdManager::AdCallBack_StartRefreshShop,
         PlayAdManager::startRefreshShop, [] { DelegateMgr::Instance().refreshShop(); }},
        {ConstData::adId_3, &DelegateMgr::adCallBack_SpellUnLock, &PlayAdManager::AdCallBack_StartSpellUnLock,
         PlayAdManager::startUnLockSpell, [] { DelegateMgr::Instance().spellUnLock(); }},
        {ConstData::adId_4, &DelegateMgr::adCallBack_AddCardCount, &PlayAdManager::AdCallBack_AddCardCount,
         PlayAdManager::addCardCount, GiveCardSlots},
        {ConstData::adId_5, &DelegateMgr::adCallBack_BattleHangup, &PlayAdManager::AdCallBack_BattleHangup,
         PlayAdManager::battleHangup, [] { DelegateMgr::Instance().battleHangup(); }},
        {ConstData::adId_6, &DelegateMgr::adCallBack_BattleAddSpeed,
         &PlayAdManager::AdCallBack_BattleAddSpeed, PlayAdManager::battleAddSpeed,
         [] { DelegateMgr::Instance().battleAddSpeed(); }},
        {ConstData::adId_7, &DelegateMgr::adCallBack_CardUpLevel, &PlayAdManager::AdCallBack_CardUpLevel,
         PlayAdManager::cardUpLevel,
         [] { DelegateMgr::Instance().upLevelSuccessRemoveChangeCards(GameData::upLevelCostExp); }},
    }};
    return roles;
}

// The flags are static and outlive the component; one still set at shutdown would give its reward
// in the next run.
[[maybe_unused]] const bool kResetsAtShutdown = [] {
    World::On(FramePhase::Shutdown).Add([] {
        for (const AdRole& role : Roles()) role.isDue = false;
        ShopSignals::buyShopping = {};
    });
    return true;
}();

}  // namespace

void PlayAdManager::OnRegisterEvents() {
    DelegateMgr& hub = DelegateMgr::Instance();
    // Registered under `this`, which is what `RemoveAll(this)` looks for later. An event added
    // here needs its counterpart in `OnRemoveEvents`.
    for (const AdRole& role : Roles()) (hub.*role.hook).Add(this, role.noteReward);
    hub.adPlayEvent.Add(this, &PlayAdManager::AdPlayEvent);
    hub.adCallBackEvent.Add(this, &PlayAdManager::AdCallBackEvent);
    hub.adCloseEvent.Add(this, &PlayAdManager::AdCloseCallBackEvent);
}

void PlayAdManager::OnRemoveEvents() {
    DelegateMgr& hub = DelegateMgr::Instance();
    for (const AdRole& role : Roles()) (hub.*role.hook).RemoveAll(this);
    hub.adPlayEvent.RemoveAll(this);
    hub.adCallBackEvent.RemoveAll(this);
    hub.adCloseEvent.RemoveAll(this);
}

void PlayAdManager::OnUpdate() {
    for (const AdRole& role : Roles()) {
        // Cleared before the reward is given, so a reward that notes itself again is due in the
        // next update. Two notes of one role before an update give a single reward.
        if (std::exchange(role.isDue, false)) role.giveReward();
    }
}

void PlayAdManager::AdPlayEvent(const std::string& Ad) {
    Log::Info("广告播放 广告ID {}", Ad);
    if (MyTool::GetCurrentPlatform() == 0 || ConstData::IsTest) {
        AdCallBackEvent(Ad);
    } else {
        AdManager::Instance().ShowReward(Ad);
    }
}

void PlayAdManager::AdCallBackEvent(const std::string& Ad) {
    Log::Info("广告回调 广告ID {}", Ad);
    if (Ad == ConstData::adId_4) Log::Info("广告回调 卡牌卡槽");
    for (const AdRole& role : Roles()) {
        // The first match ends the search, so if two roles had the same slot id, the earlier one
        // would get the reward. An unknown id does nothing.
        if (role.slot != Ad) continue;
        (DelegateMgr::Instance().*role.hook)();
        return;
    }
}

void PlayAdManager::AdCloseCallBackEvent(const std::string& Ad) {
    if (Ad == ConstData::adId_5) AddCardCountFailEvent();
}

void PlayAdManager::AddCardCountFailEvent() {
    // Dropped without being run; a later `GiveCardSlots` then finds nothing to run in either
    // action.
    ShopSignals::buyShopping = {};
    GameData::TaskAwardEvent = {};
    GameData::ClearOpenFailEggsList();
}

}  // namespace quorix
