/// An advertising service that does nothing until the test says what happens next.
#pragma once

#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "engine/platform/ad_service.h"

namespace quorix {

// Records requests, keeps the latest load listener of each slot and queues answers in pending_.
// Listeners are called from DeliverCallbacks and not from the call that queued them, so code under
// test meets them as later events.
class ScriptedAdService : public AdService {
public:
    std::unique_ptr<AdLoader> CreateLoader() override { return std::make_unique<Loader>(*this); }
    void RequestPermissions() override { ++permissionRequests; }
    void DeliverCallbacks() override {
        // The list is emptied before its callbacks run. One that queues more, for example by
        // showing a video, adds to the new list, which waits for the next delivery.
        for (const auto& callback : std::exchange(pending_, {})) callback();
    }

    // Answers to the latest request for the slot.

    void Fail(const std::string& slot) {
        // The listener is chosen now and not at delivery, so a newer request for the slot does not
        // redirect this answer. The captured pointer also keeps it alive.
        pending_.push_back([listener = ListenerOf(slot)] { listener->OnError(1, "no fill"); });
    }
    void Load(const std::string& slot) {
        pending_.push_back(
            [this, listener = ListenerOf(slot)] { listener->OnLoaded(std::make_shared<Video>(*this)); });
    }
    void Cache(const std::string& slot) {
        pending_.push_back([listener = ListenerOf(slot)] { listener->OnCached(); });
    }

    // What becomes of the video on screen.

    bool IsPlaying() const { return playing_ != nullptr; }
    // Needs a video on screen, because the listener is called without a null check. playing_ stays
    // set, so a Close can follow.
    void Complete() {
        pending_.push_back([listener = playing_] { listener->OnVideoComplete(); });
    }
    // IsPlaying turns false at once, while OnClosed waits for the next delivery. Like Complete, it
    // needs a video on screen.
    void Close() {
        pending_.push_back([listener = std::exchange(playing_, nullptr)] { listener->OnClosed(); });
    }

    std::vector<RewardVideoRequest> requests;
    int permissionRequests = 0;

private:
    class Video : public RewardVideo {
    public:
        explicit Video(ScriptedAdService& service) : service_(service) {}

        void SetListeners(std::shared_ptr<RewardVideoPlayListener> play,
                          std::shared_ptr<AppDownloadListener>) override {
            listener_ = std::move(play);
        }
        // SetListeners must come first, since the play listener itself marks the video as playing.
        void Show() override {
            service_.playing_ = listener_;
            service_.pending_.push_back([listener = listener_] { listener->OnShown(); });
        }

    private:
        ScriptedAdService& service_;
        std::shared_ptr<RewardVideoPlayListener> listener_;
    };

    class Loader : public AdLoader {
    public:
        explicit Loader(ScriptedAdService& service) : service_(service) {}

        void LoadRewardVideo(const RewardVideoRequest& request,
                             std::shared_ptr<RewardVideoLoadListener> listener) override {
            service_.requests.push_back(request);
            // A new request for the same slot replaces the listener of the previous one.
            service_.loadListeners_[request.slotId] = std::move(listener);
        }

    private:
        ScriptedAdService& service_;
    };

    std::shared_ptr<RewardVideoLoadListener> ListenerOf(const std::string& slot) const {
        // Throws std::out_of_range when the slot was never requested, which exposes a test that
        // answers too early.
        return loadListeners_.at(slot);
    }

    std::map<std::string, std::shared_ptr<RewardVideoLoadListener>> loadListeners_;
    std::shared_ptr<RewardVideoPlayListener> playing_;
    std::vector<std::function<void()>> pending_;
};

}  // namespace quorix
