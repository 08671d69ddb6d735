/// The shop screen: the 24 offers of the shop store, the gold, and the countdown to the hourly refresh.
#pragma once

#include <string>
#include <vector>

#include "data/player/user_shop_info.h"
#include "engine/scene/component.h"
#include "net/network_date.h"
#include "net/shop_signals.h"

namespace quorix {

class Button;
class Image;

class ShopPanel : public Component, public ShopSignals {
public:
    void Bind(Fields& fields) override;
    void OnShow() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnHide() override;

    // The offers

    void InitShopItemsInfo();
    /// Makes the offer's tile, still hidden. Without an offer it rolls one into the store, and saves nothing.
    OfferPtr InstantiateShopItems(OfferPtr shopInfo, int ItemID);
    /// Replaces every offer, sold or not. The countdown goes on.
    void RefreshShop();
    void ReuseItems();
    void RefreshCardNewIconState();
    static int GetCardGold(const std::string& cardRare);
    /// Not what the shop charges: an egg costs a share of its rarity's card price.
    static int GetEggGold(const std::string& eggRare);
    void UpdateGoldShow(int gold);
    static void LoadRewardAd();

    // The tiles appear one after the other

    /// Starts over when an appearance is running.
    void StartPlayItemShowAnim();
    Routine ItemShowWaitTime(float waitTime);
    void PlayItemShowAnim();

    // The hourly refresh (shop_panel_countdown.cpp)

    /// Redraws the countdown, and refreshes the shop when it has run out.
    void RefreshTimeShow();
    void UpdateRefreshTimerIcon(const std::string& refreshTimeInfo);
    static std::string ConfirmTimeStringFormat(const std::string& /*time*/) { return "00:00:00"; }

    Handle<GameObject> numGrid;
    Handle<Button> backBtn;
    Handle<Button> refreshBtn;
    /// One for each character of "00:00:00".
    std::vector<Handle<Image>> allTimerNumIcons;
    Handle<GameObject> contentItem;

private:
    void OnRegisterEvents();
    void StartNewPeriod();
    void SavePeriodStartWhenKnown();

    /// The tiles of the appearance that is running or was cut short.
    std::vector<Handle<GameObject>> allShopItem;
    int ItemShowIndex = 0;
    RoutineHandle appearance_;

    NetworkDate shopThread;
    /// The network clock has answered, and the profile with the period's start is still to be saved.
    bool startSaveData = false;
};

}  // namespace quorix
