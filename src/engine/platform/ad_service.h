#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/platform/service.h"

namespace quorix {

enum class AdOrientation { Vertical, Horizontal };

struct RewardVideoRequest {
    std::string slotId;
    bool supportsDeepLinks = false;
    int imageWidth = 0;
    int imageHeight = 0;
    std::string rewardName;
    int rewardAmount = 0;
    std::string userId;
    std::string mediaExtra;
    AdOrientation orientation = AdOrientation::Vertical;
};

class RewardVideoPlayListener {
public:
    virtual ~RewardVideoPlayListener() = default;

    virtual void OnShown() = 0;
    virtual void OnBarClicked() = 0;
    virtual void OnVideoComplete() = 0;
    virtual void OnVideoError() = 0;
    virtual void OnRewardVerified(bool verified, int amount, const std::string& name) = 0;
    /// Follows every show.
    virtual void OnClosed() = 0;
};

/// The download of an app that a video advertises.
struct AppDownload {
    std::int64_t totalBytes = 0;
    std::int64_t currentBytes = 0;
    std::string fileName;
    std::string appName;
};

class AppDownloadListener {
public:
    virtual ~AppDownloadListener() = default;

    virtual void OnIdle() = 0;
    virtual void OnDownloadActive(const AppDownload& download) = 0;
    virtual void OnDownloadPaused(const AppDownload& download) = 0;
    virtual void OnDownloadFailed(const AppDownload& download) = 0;
    virtual void OnDownloadFinished(const AppDownload& download) = 0;
    virtual void OnInstalled(const AppDownload& download) = 0;
};

/// A loaded video. Once shown it plays to its close even if the game drops it.
class RewardVideo {
public:
    virtual ~RewardVideo() = default;

    virtual void SetListeners(std::shared_ptr<RewardVideoPlayListener> play,
                              std::shared_ptr<AppDownloadListener> download) = 0;
    virtual void Show() = 0;

    /// For the game to set when it hears that the video is cached.
    bool downloaded = false;
};

/// Hears either an error, or "loaded" and then "cached".
class RewardVideoLoadListener {
public:
    virtual ~RewardVideoLoadListener() = default;

    virtual void OnError(int code, const std::string& message) = 0;
    virtual void OnLoaded(std::shared_ptr<RewardVideo> video) = 0;
    virtual void OnCached() = 0;
};

class AdLoader {
public:
    virtual ~AdLoader() = default;

    virtual void LoadRewardVideo(const RewardVideoRequest& request,
                                 std::shared_ptr<RewardVideoLoadListener> listener) = 0;
};

/// Rewarded videos. The desktop's substitute loads at once and reports each video as watched to the end.
class AdService : public Service<AdService> {
public:
    static std::unique_ptr<AdService> CreateDefault();

    virtual std::unique_ptr<AdLoader> CreateLoader() = 0;
    virtual void RequestPermissions() = 0;
    /// The only place where listeners are called. Its user calls it once a frame, on the main thread.
    virtual void DeliverCallbacks() = 0;
};

}  // namespace quorix
