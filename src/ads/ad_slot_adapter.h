/// Owns the video of one ad slot: loads it, shows it, and loads the next after each close.
#pragma once

#include <memory>
#include <string>

#include "ads/ad_handler.h"
#include "engine/platform/ad_service.h"
#include "engine/scene/component.h"

namespace quorix {

class AdSlotAdapter : public Component {
public:
    /// Only the first call counts. A load makes it too.
    void AssignSlot(const std::string& adId);

    // Android
    void LoadRewardAd(const std::string& adId);
    void ShowRewardAd();

    // iPhone
    void LoadExpressRewardAd(const std::string& adId);
    void ShowExpressRewardAd();

    void DisposeAds() { rewardAd = nullptr; }

    std::string mRewardAdId;
    std::unique_ptr<BaseAdHandler> mRewardAdHandle;
    std::shared_ptr<RewardVideo> rewardAd;

private:
    class RewardLoadListener;
    class RewardPlayListener;
    class DownloadLogListener;

    /// False, with a log line, while a video is held.
    bool BeginLoad(const std::string& adId);
    void Request(const std::string& slot, const std::string& mediaExtra);

    std::unique_ptr<AdLoader> loader_;
};

}  // namespace quorix
