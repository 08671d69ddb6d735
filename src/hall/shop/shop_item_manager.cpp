/*
 * Fills a pooled shop tile from one offer and starts its purchase. InitInfo takes the offer,
 * dresses either the card face or the egg, and then sets the parts both have: rarity, price and
 * marks. Some setters read selfInfo or EggInfo, so those are assigned first. After a grant the
 * marks of all tiles under the same parent are redrawn, not only those of the tile bought from.
 */
#include "hall/shop/shop_item_manager.h"

#include "data/design/static_data_root.h"
#include "data/rules/game_data.h"
#include "data/views/card_face.h"
#include "data/views/egg_picture.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/my_tool.h"
#include "framework/widgets/digit_row.h"
#include "framework/widgets/named_choice.h"
#include "hall/shop/shop_purchase.h"

namespace quorix {
namespace {

const MonsterBaseInfo* OfferedMonster(const UserShopInfo& offer) {
    if (offer.shopType != ConstData::CardType) return nullptr;
    return StaticDataRoot::Instance().GetMonsterBaseData().GetInfoById(offer.selfID);
}

/// A card is dressed as its monster is now, which the rarity stored with the offer may no longer be.
const std::string& RarityOf(const UserShopInfo& offer) {
    // The reference points into the monster data or into the offer, so it is good only as long as
    // that one lives.
    const MonsterBaseInfo* monster = OfferedMonster(offer);
    return monster ? monster->rare : offer.shopRare;
}

}  // namespace

QUORIX_COMPONENT(ShopItemManager);

void ShopItemManager::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, face, egg, Rarity, buyIcon, numGrid, buyBtn);
}

void ShopItemManager::OnCreate() {
    // Attached here rather than in InitInfo, which runs again for each offer and would add a
    // further purchase per click. ConfirmBuy reads selfInfo at the click, so the handler follows
    // the offer.
    buyBtn->onClick.Add(this, [this] {
        MyTool::PlayClick();
        ConfirmBuy();
    });
}

void ShopItemManager::InitInfo(OfferPtr userShopInfo) {
    if (!userShopInfo) {
        Log::Warning("商品信息对象为空");
        return;
    }
    selfInfo = std::move(userShopInfo);
    if (selfInfo->shopType == ConstData::CardType) {
        if (const MonsterBaseInfo* monster = OfferedMonster(*selfInfo)) SettingCardIcon(monster->resPath);
        SettingCardBg(*selfInfo);
        SettingCardFlame(*selfInfo);
    } else {
        EggInfo = selfInfo->eggInfo;
        SettingEggIcon(selfInfo->shopRare);
        SettingEggIconColor();
    }
    SettingRarity(*selfInfo);
    SettingGoldShow(selfInfo->gold);
    RefreshMarks();
}

void ShopItemManager::ConfirmBuy() {
    // By the time of the grant this tile may be in the pool or show another offer.
    const auto showGrant = [shelves = Handle<GameObject>(Owner()->Parent())] {
        if (shelves) RefreshMarksUnder(*shelves);
    };
    ShopPurchase(selfInfo, showGrant).ConfirmBuy();
}

void ShopItemManager::SettingCardNewIconState(const UserShopInfo* shopInfo) {
    // Egg tiles have no face and are skipped, which lets RefreshMarks call this for both kinds.
    if (face) face->ShowNew(GameData::CardIsNew(shopInfo ? shopInfo->selfID : selfInfo->selfID));
}

void ShopItemManager::RefreshCardNewIconState() {
    RefreshMarksUnder(*Owner()->Parent());
}

void ShopItemManager::RefreshMarksUnder(const GameObject& shelves) {
    // Each child of the shelves has to be a tile that already got its offer, because RefreshMarks
    // reads selfInfo.
    for (GameObject* tile : shelves.Children()) tile->GetComponent<ShopItemManager>()->RefreshMarks();
}

void ShopItemManager::RefreshMarks() {
    SettingCardNewIconState(nullptr);
    buyIcon->Owner()->SetActive(selfInfo->buyIs);
}

void ShopItemManager::SettingCardIcon(const std::string& IconName) {
    face->ShowPortrait(IconName);
}

void ShopItemManager::SettingCardBg(const UserShopInfo& shopInfo) {
    ShowNamed(face->Bgs, RarityOf(shopInfo));
}

void ShopItemManager::SettingCardFlame(const UserShopInfo& shopInfo) {
    ShowNamed(face->Flames, RarityOf(shopInfo));
}

void ShopItemManager::SettingRarity(const UserShopInfo& shopInfo) {
    ShowNamed(Rarity, RarityOf(shopInfo));
}

void ShopItemManager::SettingEggIcon(const std::string& eggRare) {
    for (const auto& shell : egg->Rarity) {
        // The shell named after the rarity lends its sprite to the sold mark. A name that matches
        // no shell leaves picture and mark as they were.
        if (shell->Name() != eggRare) continue;
        egg->ShowRarity(eggRare);
        buyIcon->SetSprite(shell->GetComponent<Image>()->GetSprite());
    }
}

void ShopItemManager::SettingEggIconColor() {
    egg->SetTint(GameData::GetEggIconColor(EggInfo.get()));
}

void ShopItemManager::SettingGoldShow(int gold) {
    ShowDigits(numGrid, std::to_string(gold));
}

}  // namespace quorix
