/*
 * Logs what happens to a slot's video and passes the outcomes that the game acts on to the event
 * hub, together with the slot's id.
 */
#include "ads/ad_handler.h"

#include "engine/core/log.h"
#include "framework/events/delegate_mgr.h"

namespace quorix {

void DefaultAdHandle::OnAdIsLoaded() {
    Log::Info("{}  DefaultAdHandle 广告加载完成", adId);
}

void DefaultAdHandle::OnAdShow() {
    Log::Info("{}  DefaultAdHandle 广告显示", adId);
}

void DefaultAdHandle::OnAdFailedToLoad() {
    Log::Info("{}  DefaultAdHandle 广告加载失败", adId);
}

void DefaultAdHandle::OnAdFailedToShow() {
    Log::Info("{}  DefaultAdHandle 广告显示失败", adId);
    // Raises the same event as a normal closing, so whoever waits for the video to end is also
    // released when it never appeared.
    DelegateMgr::Instance().adCloseEvent(adId);
}

void DefaultAdHandle::OnAdClosed() {
    Log::Info("{}  DefaultAdHandle 广告关闭", adId);
    DelegateMgr::Instance().adCloseEvent(adId);
}

void DefaultAdHandle::OnRewardUser() {
    Log::Info("DefaultAdHandle 奖励用户 广告ID {}", adId);
    DelegateMgr::Instance().adCallBackEvent(adId);
}

void DefaultAdHandle::OnAdSkipped() {
    Log::Info("{}  OnAdSkipped 广告显示", adId);
}

}  // namespace quorix
