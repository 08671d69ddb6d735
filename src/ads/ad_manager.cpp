/*
 * Routes requests for reward videos to one adapter per slot, made on first use and kept in a map.
 * Each update also delivers the service's waiting callbacks, which is when the adapters' listeners
 * hear about their videos.
 */
#include "ads/ad_manager.h"

#include "ads/ad_slot_adapter.h"
#include "engine/platform/device.h"

namespace quorix {

QUORIX_COMPONENT(AdManager);

void AdManager::OnUpdate() {
    AdService::Get().DeliverCallbacks();
}

void AdManager::OnDestroy() {
    cacheDict.clear();
    MonoSingleton::OnDestroy();
}

void AdManager::LoadReward(const std::string& adID) {
    const PlatformKind platform = Device::Get().Platform();
    // Loading and showing must choose the same pair of methods for a platform, because the express
    // pair requests and releases its video differently.
    if (platform == PlatformKind::Android) GetSlotAdapter(adID).LoadRewardAd(adID);
    if (platform == PlatformKind::IPhone) GetSlotAdapter(adID).LoadExpressRewardAd(adID);
}

void AdManager::ShowReward(const std::string& adID) {
    const PlatformKind platform = Device::Get().Platform();
    if (platform == PlatformKind::Android) GetSlotAdapter(adID).ShowRewardAd();
    if (platform == PlatformKind::IPhone) GetSlotAdapter(adID).ShowExpressRewardAd();
}

AdSlotAdapter& AdManager::GetSlotAdapter(const std::string& adID) {
    // For an unknown slot this inserts an empty handle, which the next lines fill through the
    // reference.
    Handle<AdSlotAdapter>& adapter = cacheDict[adID];
    if (!adapter) {
        adapter = GameObject::Create("RewardAd_" + adID, Owner())->AddComponent<AdSlotAdapter>();
        adapter->AssignSlot(adID);
    }
    return *adapter;
}

void AdManager::ClearAllAds() {
    for (const auto& [slot, adapter] : cacheDict) {
        // A handle stays in the map after its adapter is destroyed, so it is tested before use.
        if (adapter) adapter->DisposeAds();
    }
    cacheDict.clear();
}

}  // namespace quorix
