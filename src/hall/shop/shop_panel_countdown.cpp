#include <algorithm>

#include "data/rules/game_data.h"
#include "engine/ui/image.h"
#include "framework/resources/save_load_sprites.h"
#include "hall/shop/shop_panel.h"

namespace quorix {
namespace {

constexpr char kClockWatch[] = "SavePeriodStartWhenKnown";
constexpr float kClockWatchSeconds = 0.1f;

/// The earliest that the network clock can say now. The counter stops at the end of a period, so it may be
/// later.
DateTime EstimateNetworkTime(const UserInfo& profile) {
    return std::max(profile.LoginDate, profile.shopRefreshStartTime.AddSeconds(GameData::loseSeconds));
}

}  // namespace

void ShopPanel::RefreshTimeShow() {
    startReset = false;
    const double remaining = std::max(ConstData::shopRefreshTimeDistance - GameData::loseSeconds, 0.0);
    UpdateRefreshTimerIcon(MyTool::GetSpanFormat(remaining));
    if (remaining > 0 || !MyTool::IsNetworkReachability()) return;
    StartNewPeriod();
    RefreshShop();
}

void ShopPanel::UpdateRefreshTimerIcon(const std::string& refreshTimeInfo) {
    for (size_t i = 0; i < std::min(refreshTimeInfo.size(), allTimerNumIcons.size()); ++i) {
        if (const Sprite* sprite = SaveLoadSprites::Character(refreshTimeInfo[i]))
            allTimerNumIcons[i]->SetSprite(sprite);
    }
}

void ShopPanel::StartNewPeriod() {
    // The estimate is what gets stored if the clock cannot be reached or the game quits before it answers.
    UserInfo& profile = SaveData::Profile();
    profile.shopRefreshStartTime = EstimateNetworkTime(profile);
    SaveData::Instance().GetUserData().MarkChanged();
    GameData::loseSeconds = 0;

    shopThread.Fetch();
    // A timed call, because it goes on when the shop is closed.
    CancelInvoke(kClockWatch);
    InvokeRepeating(
        0, kClockWatchSeconds, [this] { SavePeriodStartWhenKnown(); }, kClockWatch);
}

void ShopPanel::SavePeriodStartWhenKnown() {
    if (const auto now = shopThread.Take()) {
        if (*now != DateTime::MinValue()) SaveData::Profile().shopRefreshStartTime = *now;
        startSaveData = true;
    }
    if (!startSaveData || !MyTool::IsNetworkReachability()) return;
    startSaveData = false;
    GameData::SaveUserData(false);
    CancelInvoke(kClockWatch);
}

}  // namespace quorix
