/*
 * Answers a tap or a hold on the goods of a shop tile. A tap starts the tile's purchase, and a
 * hold opens the granted card or a monster preview. The component keeps no offer of its own but
 * asks the parent tile on each call, and that tile must have received one.
 */
#include "hall/shop/shop_item_click_events.h"

#include "data/design/static_data_root.h"
#include "data/player/save_data.h"
#include "data/views/open_card_details.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "framework/const_data.h"
#include "hall/shop/shop_item_manager.h"

namespace quorix {
namespace {

/// Null while the offer is unsold, and once its card is gone.
CardPtr GrantedCard(const UserShopInfo& offer) {
    if (!offer.buyIs || offer.monsterCardID <= 0) return nullptr;
    Log::Info("商品唯一ID：{}", offer.monsterCardID);
    const CardPtr card = SaveData::Cards().GetMonsterInfoFromID(offer.monsterCardID);
    // A found card counts only when it is of the kind sold. An egg is compared by the card inside
    // it and a card offer by its selfID, so selfID 12 does not accept a card with MID 15.
    const int soldKind = offer.shopType == ConstData::EggType ? offer.eggInfo->cardId : offer.selfID;
    return card && card->MID == soldKind ? card : nullptr;
}

}  // namespace

QUORIX_COMPONENT(ShopItemClickEvents);

void ShopItemClickEvents::OpenCardDetailsPanel() {
    const UserShopInfo& offer = *GetSelfShopInfo();
    if (const CardPtr card = GrantedCard(offer)) {
        OpenCardDetails(card);
    } else if (offer.shopType == ConstData::CardType) {
        OpenMonsterPreview(*StaticDataRoot::Instance().GetMonsterBaseData().GetInfoById(offer.selfID));
    }
}

const OfferPtr& ShopItemClickEvents::GetSelfShopInfo() const {
    return Tile().GetSelfInfo();
}

void ShopItemClickEvents::OnTap() {
    Log::Info("商品提示======");
    Tile().ConfirmBuy();
}

ShopItemManager& ShopItemClickEvents::Tile() const {
    return *Owner()->GetComponentInParent<ShopItemManager>();
}

}  // namespace quorix
