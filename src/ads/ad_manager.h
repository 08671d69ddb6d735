/// Keeps one holder for each ad slot, and lets the advertising service deliver its callbacks once a frame.
#pragma once

#include <map>
#include <string>

#include "framework/mono_singleton.h"

namespace quorix {

class AdSlotAdapter;

enum class AdType { Insert = 0, Reward = 1, FullScreen = 2 };

class AdManager : public MonoSingleton<AdManager> {
public:
    void OnUpdate() override;
    void OnDestroy() override;

    // Off the phones these two do nothing.
    void LoadReward(const std::string& adID);
    void ShowReward(const std::string& adID);

    /// Makes the slot's holder if there is none, or no longer one.
    AdSlotAdapter& GetSlotAdapter(const std::string& adID);
    /// Forgets every video and every holder; the holders' objects stay.
    void ClearAllAds();

private:
    std::map<std::string, Handle<AdSlotAdapter>> cacheDict;
};

}  // namespace quorix
