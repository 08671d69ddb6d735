/*
 * Loads, keeps and shows the reward video of one slot. A request hands the service a load
 * listener, which stores the video that arrives and attaches the play listeners to it. Once the
 * video is cached it may be shown, and the play listener then reports to the slot's handler, drops
 * the video after closing and requests the next one. The slot must be assigned before anything is
 * reported, which every load does by itself.
 */
#include "ads/ad_slot_adapter.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "framework/messages/message_factory.h"

namespace quorix {

QUORIX_COMPONENT(AdSlotAdapter);

// Only logs the progress of an advertised app's download; nothing in the adapter depends on it.
class AdSlotAdapter::DownloadLogListener : public AppDownloadListener {
public:
    void OnIdle() override {}
    void OnDownloadActive(const AppDownload&) override { Log::Info("下载中，点击下载区域暂停"); }
    void OnDownloadPaused(const AppDownload&) override { Log::Info("下载暂停，点击下载区域继续"); }
    void OnDownloadFailed(const AppDownload&) override { Log::Error("下载失败，点击下载区域重新下载"); }
    void OnDownloadFinished(const AppDownload&) override { Log::Info("下载完成，点击下载区域重新下载"); }
    void OnInstalled(const AppDownload&) override { Log::Info("安装完成，点击下载区域打开"); }
};

// The service keeps its listeners for as long as it likes, so they may outlive their adapter.

class AdSlotAdapter::RewardPlayListener : public RewardVideoPlayListener {
public:
    explicit RewardPlayListener(AdSlotAdapter* adapter) : adapter_(adapter) {}

    void OnShown() override {
        // The handle tests false once the adapter is gone, so a late callback does nothing.
        if (!adapter_) return;
        adapter_->mRewardAdHandle->OnAdShow();
        Log::Error("OnAdShow 广告ID == {}", adapter_->mRewardAdId);
        Log::Info("rewardVideoAd show");
    }

    void OnBarClicked() override { Log::Info("rewardVideoAd bar click"); }

    void OnVideoComplete() override {
        if (!adapter_) return;
        Log::Error("OnVideoComplete 广告ID == {}", adapter_->mRewardAdId);
        // The reward is given when the video has played to its end; the verification callback
        // below only logs its result.
        adapter_->mRewardAdHandle->OnRewardUser();
        Log::Info("rewardVideoAd complete");
    }

    void OnVideoError() override { Log::Error("rewardVideoAd error"); }

    void OnRewardVerified(bool verified, int amount, const std::string& name) override {
        Log::Info("verify:{} amount:{} name:{}", verified, amount, name);
    }

    void OnClosed() override {
        // Dropping the video may drop this listener with it.
        AdSlotAdapter* adapter = adapter_;
        if (!adapter) return;
        adapter->mRewardAdHandle->OnAdClosed();
        Log::Info("rewardVideoAd close");
        Log::Error("OnAdClose 广告ID == {}", adapter->mRewardAdId);
        // The old video has to go first, because a load is refused while one is still held.
        adapter->DisposeAds();
        adapter->LoadRewardAd(adapter->mRewardAdId);
    }

private:
    Handle<AdSlotAdapter> adapter_;
};

class AdSlotAdapter::RewardLoadListener : public RewardVideoLoadListener {
public:
    explicit RewardLoadListener(AdSlotAdapter* adapter) : adapter_(adapter) {}

    // No video is stored on failure, so the next attempt to show one finds none and starts a new
    // load.
    void OnError(int, const std::string& message) override { Log::Error("OnRewardError: {}", message); }

    void OnLoaded(std::shared_ptr<RewardVideo> video) override {
        Log::Info("OnRewardVideoAdLoad");
        if (!adapter_) return;
        // The listeners are attached before the video is stored, so no video can be shown without
        // them.
        video->SetListeners(std::make_shared<RewardPlayListener>(adapter_),
                            std::make_shared<DownloadLogListener>());
        adapter_->rewardAd = std::move(video);
    }

    void OnCached() override {
        Log::Info("OnRewardVideoCached");
        // Caching ends later than loading, and by then the adapter or its video may be gone.
        if (!adapter_ || !adapter_->rewardAd) return;
        // Both show methods wait for this flag; until it is set, a call to them does nothing.
        adapter_->rewardAd->downloaded = true;
        adapter_->mRewardAdHandle->OnAdIsLoaded();
    }

private:
    Handle<AdSlotAdapter> adapter_;
};

void AdSlotAdapter::AssignSlot(const std::string& adId) {
    // The first id stays for the adapter's whole life; later calls, such as the one from each
    // load, change nothing.
    if (mRewardAdHandle) return;
    mRewardAdHandle = std::make_unique<DefaultAdHandle>(adId);
    mRewardAdId = adId;
}

void AdSlotAdapter::LoadRewardAd(const std::string& adId) {
    if (!BeginLoad(adId)) return;
    Log::Error("加载广告 ID {}", adId);
    Request(mRewardAdId, "");
}

void AdSlotAdapter::LoadExpressRewardAd(const std::string& adId) {
    if (!BeginLoad(adId)) return;
    Log::Error("加载 广告ID {}", adId);
    Request(adId, "media_extra");
}

void AdSlotAdapter::ShowRewardAd() {
    // Three cases: with no video the player is told and a load begins, with one still being cached
    // nothing happens, and a cached one is shown. The video stays held until its closing is
    // reported.
    if (!rewardAd) {
        ShowRedToast("广告加载失败，请稍后再试！");
        LoadRewardAd(mRewardAdId);
    } else if (rewardAd->downloaded) {
        rewardAd->Show();
    }
}

void AdSlotAdapter::ShowExpressRewardAd() {
    if (!rewardAd) {
        Log::Error("请先加载广告");
        LoadExpressRewardAd(mRewardAdId);
    } else if (rewardAd->downloaded) {
        // The adapter gives up the video before showing it, so a second call finds none and loads
        // another. The temporary pointer keeps the video alive until Show returns.
        std::exchange(rewardAd, nullptr)->Show();
    }
}

// Returns false while a video is held, so that it is not replaced before it was shown; otherwise
// makes sure the handler exists before any callback needs it.
bool AdSlotAdapter::BeginLoad(const std::string& adId) {
    if (rewardAd) {
        Log::Error("广告已经加载");
        return false;
    }
    AssignSlot(adId);
    return true;
}

void AdSlotAdapter::Request(const std::string& slot, const std::string& mediaExtra) {
    const Vec2 screen = Application::ScreenSize();
    const RewardVideoRequest request{.slotId = slot,
                                     .supportsDeepLinks = true,
                                     .imageWidth = static_cast<int>(screen.x),
                                     .imageHeight = static_cast<int>(screen.y),
                                     .rewardName = "金币",
                                     .rewardAmount = 1,
                                     .mediaExtra = mediaExtra,
                                     .orientation = AdOrientation::Vertical};
    AdService& service = AdService::Get();
    // Made on the first request and reused for the later ones.
    if (!loader_) loader_ = service.CreateLoader();
    service.RequestPermissions();
    // The listener keeps a handle to this adapter, not ownership, so a pending request does not
    // keep the adapter alive.
    loader_->LoadRewardVideo(request, std::make_shared<RewardLoadListener>(this));
}

}  // namespace quorix
