/*
 * Takes a purchase from the confirmation dialog through the checks and the payment to the handing
 * over of the card. BuyEvent either refuses or picks a path by the offer's type and the room in
 * the box, and the paths meet again in Grant once the payment has gone through. The copies of the
 * purchase held by the waiting steps share one offer, so a sale marked by one is seen by the
 * others.
 */
#include "hall/shop/shop_purchase.h"

#include "data/design/static_data_root.h"
#include "data/rules/card_slot_offer.h"
#include "data/rules/game_data.h"
#include "data/rules/shop_offers.h"
#include "engine/core/log.h"
#include "framework/messages/message_factory.h"
#include "framework/my_tool.h"
#include "net/shop_signals.h"

namespace quorix {
namespace {

constexpr char kFailureTitle[] = "购买失败";
constexpr char kBoxFullTitle[] = "购买商品提示";

// The offer is marked before ToJson is called, so the row sent to the server is built from the
// sold offer.
void StoreSale(const OfferPtr& offer, const CardPtr& card) {
    offer->MarkSold(card->ID);
    // The server replaces by slot, and after a refresh the slot belongs to a newer offer.
    if (SaveData::Shop().GetShopItemInfoFromID(offer->ID) == offer)
        SaveData::Shop().OperateShopData({offer->ToJson()});
    // Added even when the shop row is skipped, since the player has paid for the card whichever
    // offer now holds the slot.
    SaveData::Cards().OperateMonsterData({{CardOperation::Add, card}});
}

}  // namespace

// Captures the purchase by value, because the object that called this may be gone by the time the
// action runs.
Action ShopPurchase::Later(void (ShopPurchase::*step)() const) const {
    return [purchase = *this, step] { (purchase.*step)(); };
}

void ShopPurchase::ConfirmBuy() const {
    Log::Info("商品提示===");
    ShowOffer(fmt::format("确定花费{}金币来购买此商品?", offer_->gold), "购买商品",
              Later(&ShopPurchase::BuyEvent));
}

void ShopPurchase::BuyEvent() const {
    // Having exactly the price is enough: with 100 gold an offer of 100 passes, and with 99 it is
    // refused.
    if (GameData::curGoldNum < offer_->gold) {
        MyTool::PlayAudio(ConstData::errorAudioName);
        ShowRefusal("当前金币不足，商品购买失败！", kFailureTitle);
        return;
    }
    if (offer_->buyIs) {
        ShowRefusal("此商品已售罄", kFailureTitle);
        return;
    }
    // A full box is not a refusal. It leads to an offer of more slots, with the payment put off
    // until these are accepted.
    const bool boxIsFull = GameData::GetUserCardCountResult(0);
    if (offer_->shopType == ConstData::CardType) {
        boxIsFull ? OfferSlotsForCard() : BuyMonsterCard();
    } else if (offer_->shopType == ConstData::EggType) {
        boxIsFull ? OfferSlotsForEgg() : BuyEgg();
    }
}

void ShopPurchase::OfferSlotsForCard() const {
    Log::Info("商品提示 购买卡牌");
    // Accepting only parks the payment in buyShopping. When it runs, it enters at BuyMonsterCard
    // and so does not pass through BuyEvent again.
    const auto waitForSlots = [pay = Later(&ShopPurchase::BuyMonsterCard)] {
        Log::Info("商品提示 确定");
        ShopSignals::buyShopping = pay;
    };
    CardSlotOffer{
        .title = kBoxFullTitle, .accepted = waitForSlots, .declined = [] { Log::Info("商品提示 取消"); }}
        .Show();
}

void ShopPurchase::OfferSlotsForEgg() const {
    const auto waitForSlots = [pay = Later(&ShopPurchase::BuyEgg)] { ShopSignals::buyShopping = pay; };
    CardSlotOffer{.title = kBoxFullTitle,
                  .content = "卡牌卡槽数量即将上限，是否要解锁额外道具栏？",
                  .accepted = waitForSlots}
        .Show();
}

void ShopPurchase::BuyMonsterCard() const {
    GameData::Pay(offer_->gold, Later(&ShopPurchase::Grant));
}

void ShopPurchase::BuyEgg() const {
    GameData::Pay(offer_->gold, Later(&ShopPurchase::GrantEgg));
}

void ShopPurchase::GrantEgg() const {
    const int kind = offer_->eggInfo->cardId;
    Log::Info("蛋打开的卡牌ID {}===类型=={}", kind,
              StaticDataRoot::Instance().GetMonsterBaseData().GetInfoById(kind)->rare);
    Grant();
}

void ShopPurchase::Grant() const {
    // A purchase that waited for a video was not checked again, and its offer may have been sold meanwhile.
    const CardPtr card = offer_->buyIs ? nullptr : MakeOfferedCard(*offer_);
    // The gold is already spent here, so a failure has to refund it. The null test comes first to
    // keep GrantCard from getting an empty card. StoreSale does the saving of the card below,
    // hence dataIsSave is false.
    if (!card || !GameData::GrantCard(card, AllEnum::MonsterOrginType::Shop, /*dataIsSave=*/false)) {
        GameData::Refund(offer_->gold);
        ShowRedToast(card ? "卡牌卡槽已满，金币已退回" : "此商品已售罄，金币已退回");
        return;
    }
    StoreSale(offer_, card);

    MyTool::OpenUIPanel(UIPanelName::openEggPanel);
    if (!GameData::GetNewCardInfos.empty()) MyTool::OpenUIPanel(UIPanelName::newCardFeaturePanel);
    granted_();
    GameData::PlayNumberAnim(offer_->gold, /*addIs=*/false);
    Log::Info("购买成功");
}

}  // namespace quorix
