/*
 * Stands in for an ad network without loading or playing anything. The service, its loaders and
 * their videos share one callback queue. Loading or showing a video only appends to that queue,
 * and DeliverCallbacks later runs the entries in order.
 */
#include "engine/platform/ad_service.h"

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace quorix {

namespace {

using Callbacks = std::vector<std::function<void()>>;

class InstantVideo : public RewardVideo {
public:
    InstantVideo(std::shared_ptr<Callbacks> pending, RewardVideoRequest request)
        : pending_(std::move(pending)), request_(std::move(request)) {}

    // Must precede Show, which uses the play listener set at that moment. The download listener is
    // ignored.
    void SetListeners(std::shared_ptr<RewardVideoPlayListener> play,
                      std::shared_ptr<AppDownloadListener>) override {
        listener_ = std::move(play);
    }

    void Show() override {
        if (!listener_) return;
        // The callback holds its own copies, so it still reports the whole sequence if the video
        // is dropped before delivery.
        pending_->push_back([listener = listener_, request = request_] {
            listener->OnShown();
            listener->OnVideoComplete();
            listener->OnRewardVerified(true, request.rewardAmount, request.rewardName);
            listener->OnClosed();
        });
    }

private:
    std::shared_ptr<Callbacks> pending_;
    RewardVideoRequest request_;
    std::shared_ptr<RewardVideoPlayListener> listener_;
};

class InstantLoader : public AdLoader {
public:
    explicit InstantLoader(std::shared_ptr<Callbacks> pending) : pending_(std::move(pending)) {}

    void LoadRewardVideo(const RewardVideoRequest& request,
                         std::shared_ptr<RewardVideoLoadListener> listener) override {
        pending_->push_back([listener, video = std::make_shared<InstantVideo>(pending_, request)] {
            listener->OnLoaded(video);
            listener->OnCached();
        });
    }

private:
    std::shared_ptr<Callbacks> pending_;
};

class InstantAdService : public AdService {
public:
    // A waiting video shares the queue that holds it.
    ~InstantAdService() override { pending_->clear(); }

    std::unique_ptr<AdLoader> CreateLoader() override { return std::make_unique<InstantLoader>(pending_); }
    void RequestPermissions() override {}

    void DeliverCallbacks() override {
        // The queue is emptied before the loop, so callbacks may append to it without disturbing
        // the iteration. If OnLoaded calls Show, OnShown therefore arrives with the next
        // DeliverCallbacks, not this one.
        for (const auto& callback : std::exchange(*pending_, {})) Guarded(callback);
    }

private:
    std::shared_ptr<Callbacks> pending_ = std::make_shared<Callbacks>();
};

}  // namespace

std::unique_ptr<AdService> AdService::CreateDefault() {
    return std::make_unique<InstantAdService>();
}

}  // namespace quorix
