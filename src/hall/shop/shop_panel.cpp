/*
 * Fills the shop screen with a tile per slot, reveals the tiles one by one and replaces all offers
 * on a refresh. Each slot takes its offer from the shop store or rolls a new one, and its tile
 * stays hidden until its turn. allShopItem holds the tiles of the current appearance:
 * InstantiateShopItems fills it, the finished coroutine empties it, and after a run that was cut
 * short OnShow switches the rest on.
 */
#include "hall/shop/shop_panel.h"

#include "ads/ad_manager.h"
#include "data/rules/game_data.h"
#include "data/rules/shop_offers.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/events/delegate_mgr.h"
#include "framework/messages/message_types.h"
#include "framework/resources/pool_mgr.h"
#include "framework/widgets/digit_row.h"
#include "hall/shop/shop_item_manager.h"

namespace quorix {
namespace {

// With 24 tiles the last follows the first after at least 23 * 0.05 = 1.15 seconds.
constexpr float kSecondsBetweenTiles = 0.05f;

void OfferRefreshForVideo() {
    MyTool::PlayClick();
    const auto playVideo = [] { DelegateMgr::Instance().adPlayEvent(ConstData::adId_2); };
    GameData::AdvisingTipCallBack("商城刷新", "要看个广告刷新商城吗？", playVideo, {}, kDialogSilent,
                                  "刷刷刷", "不要");
}

void DropWhatWaitsForCardSlots() {
    ShopPanel::buyShopping = {};
    GameData::ClearOpenFailEggsList();
}

}  // namespace

QUORIX_COMPONENT(ShopPanel);

void ShopPanel::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, numGrid, backBtn, refreshBtn, allTimerNumIcons, contentItem);
}

void ShopPanel::OnShow() {
    RefreshCardNewIconState();
    DropWhatWaitsForCardSlots();
    // Tiles remain here when OnHide stopped the appearance or a refresh came while the shop was
    // closed; without this they would stay hidden.
    for (const auto& tile : allShopItem) tile->SetActive(true);
    allShopItem.clear();
    UpdateGoldShow(GameData::curGoldNum);
}

void ShopPanel::OnStart() {
    backBtn->onClick.Add(this, [] {
        MyTool::PlayClick();
        MyTool::CloseUIPanel(UIPanelName::shopPanel);
    });
    refreshBtn->onClick.Add(this, OfferRefreshForVideo);
    OnRegisterEvents();
    InitShopItemsInfo();
    LoadRewardAd();
}

void ShopPanel::OnRegisterEvents() {
    DelegateMgr::Instance().refreshShop.Add(this, &ShopPanel::RefreshShop);
    DelegateMgr::Instance().updateShopGoldShow.Add(this, &ShopPanel::UpdateGoldShow);
}

void ShopPanel::OnUpdate() {
    if (MyTool::IsNetworkReachability()) RefreshTimeShow();
}

void ShopPanel::OnHide() {
    DropWhatWaitsForCardSlots();
    appearance_.Stop();
}

void ShopPanel::InitShopItemsInfo() {
    for (int slot = 0; slot < ConstData::shopItemShowMax; ++slot) {
        InstantiateShopItems(SaveData::Shop().GetShopItemInfoFromID(slot), slot);
    }
    StartPlayItemShowAnim();
    // One save after the loop covers the offers rolled in it, since InstantiateShopItems only adds
    // them to the store.
    GameData::SaveUserShopData(false);
}

OfferPtr ShopPanel::InstantiateShopItems(OfferPtr shopInfo, int ItemID) {
    if (!shopInfo) {
        shopInfo = RollOffer(ItemID);
        SaveData::Shop().AddOne(shopInfo);
    }
    const bool isCard = shopInfo->shopType == ConstData::CardType;
    GameObject* tile =
        MyTool::TakeFromPool(isCard ? GameObjName::shopCard : GameObjName::shopEgg, contentItem);
    tile->SetActive(false);
    tile->GetComponent<ShopItemManager>()->InitInfo(shopInfo);
    allShopItem.emplace_back(tile);
    return shopInfo;
}

void ShopPanel::RefreshShop() {
    // The old tiles go back to the pool first, so the new ones can reuse them. With the offers
    // removed, the lookups in InitShopItemsInfo find nothing, and that is what rolls new ones.
    ReuseItems();
    UserShopData& store = SaveData::Shop();
    for (int slot = 0; slot < ConstData::shopItemShowMax; ++slot)
        store.RemoveOne(store.GetShopItemInfoFromID(slot));
    InitShopItemsInfo();
    MyTool::PlayAudio(ConstData::successedAudioName);
}

void ShopPanel::ReuseItems() {
    // Handles left in the list would let OnShow switch on tiles that are already in the pool.
    allShopItem.clear();
    PoolMgr::Instance().ReuseChildren(contentItem);
}

void ShopPanel::RefreshCardNewIconState() {
    ShopItemManager::RefreshMarksUnder(*contentItem);
}

int ShopPanel::GetCardGold(const std::string& cardRare) {
    return CardPrice(cardRare);
}

int ShopPanel::GetEggGold(const std::string& eggRare) {
    if (eggRare == ConstData::eggN) return ConstData::goldEggN;
    if (eggRare == ConstData::eggR) return ConstData::goldEggR;
    if (eggRare == ConstData::eggSR) return ConstData::goldEggSR;
    if (eggRare == ConstData::eggSSR) return ConstData::goldEggSSR;
    return 0;
}

void ShopPanel::UpdateGoldShow(int gold) {
    ShowGold(numGrid, gold);
}

void ShopPanel::LoadRewardAd() {
    AdManager::Instance().LoadReward(ConstData::adId_2);
}

void ShopPanel::StartPlayItemShowAnim() {
    // Stopped before the index is reset, because a running coroutine advances the same
    // ItemShowIndex and would skip tiles of the new run.
    appearance_.Stop();
    ItemShowIndex = 0;
    // The video's reward can arrive after the shop was closed; the next showing then reveals the tiles.
    if (IsShown()) appearance_ = StartCoroutine(ItemShowWaitTime(0));
}

Routine ShopPanel::ItemShowWaitTime(float waitTime) {
    for (; ItemShowIndex < std::ssize(allShopItem); ++ItemShowIndex) {
        // The first tile waits for the time passed in, which is 0 from StartPlayItemShowAnim, and
        // the later ones wait 0.05 seconds each.
        co_await WaitSeconds(waitTime);
        PlayItemShowAnim();
        waitTime = kSecondsBetweenTiles;
    }
    ItemShowIndex = 0;
    allShopItem.clear();
}

void ShopPanel::PlayItemShowAnim() {
    if (ItemShowIndex < std::ssize(allShopItem)) allShopItem[ItemShowIndex]->SetActive(true);
}

}  // namespace quorix
