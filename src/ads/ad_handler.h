/// What becomes of a slot's videos, and the handler that tells the event hub.
#pragma once

#include <string>
#include <utility>

namespace quorix {

// Lets a slot's holder report a video's progress without knowing who reacts to it. The holder's
// listeners call these methods as loading, showing, rewarding and closing happen, and the default
// handler turns some of them into events that carry its slot id.
class BaseAdHandler {
public:
    virtual ~BaseAdHandler() = default;

    virtual void OnAdIsLoaded() = 0;
    virtual void OnAdShow() = 0;
    virtual void OnAdFailedToLoad() = 0;
    virtual void OnAdFailedToShow() = 0;
    virtual void OnAdClosed() = 0;
    virtual void OnRewardUser() = 0;
    virtual void OnAdSkipped() = 0;
};

class DefaultAdHandle : public BaseAdHandler {
public:
    DefaultAdHandle() = default;
    explicit DefaultAdHandle(std::string slot) : adId(std::move(slot)) {}

    void OnAdIsLoaded() override;
    void OnAdShow() override;
    void OnAdFailedToLoad() override;
    void OnAdFailedToShow() override;
    void OnAdClosed() override;
    void OnRewardUser() override;
    void OnAdSkipped() override;

    std::string adId;
};

}  // namespace quorix
