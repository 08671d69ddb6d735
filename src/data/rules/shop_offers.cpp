/*
 * Makes shop offers and turns an offer into a card. RollOffer picks card or egg at random, and the
 * two roll functions fill in the kind, its rarity and a price based on CardPrice. An egg offer
 * carries its UserEggInfo, from which MakeOfferedCard hatches the card; a card offer carries the
 * ID of its kind, and the card is built when asked for.
 */
#include "data/rules/shop_offers.h"

#include <stdexcept>

#include "data/design/static_data_root.h"
#include "data/player/catalogue.h"
#include "engine/core/random.h"
#include "framework/const_data.h"

namespace quorix {
namespace {

constexpr int kCardOfferPercent = 40;
constexpr float kEggPriceFactor = 0.8f;

struct Price {
    const char* rarity;
    int gold;
};
constexpr Price kCardPrices[] = {{ConstData::cardN, ConstData::goldCardN},
                                 {ConstData::cardR, ConstData::goldCardR},
                                 {ConstData::cardSR, ConstData::goldCardSR},
                                 {ConstData::cardSSR, ConstData::goldCardSSR}};

OfferPtr RollCardOffer(int slot) {
    const std::vector<int>& ids = Catalogue::allMonsterCardID;
    // Range leaves out its upper end, so the index stays below size(); with an empty list, at()
    // throws.
    const MonsterBaseInfo& kind = *MonsterKind(ids.at(Random::Range(0, static_cast<int>(ids.size()))));
    return std::make_shared<UserShopInfo>(slot, kind.ID, ConstData::CardType, kind.rare, CardPrice(kind.rare),
                                          nullptr);
}

OfferPtr RollEggOffer(int slot) {
    const int id = Random::Range(ConstData::eggMinId, ConstData::eggMaxId + 1);
    const EggBaseInfo* kind = StaticDataRoot::Instance().GetEggBaseData().GetInfoById(id);
    if (!kind) throw std::runtime_error("the egg table has no record " + std::to_string(id));
    // The cast drops the fraction: a card price of 999 makes 799 for the egg.
    const auto price = static_cast<int>(static_cast<float>(CardPrice(kind->Rare)) * kEggPriceFactor);
    return std::make_shared<UserShopInfo>(slot, id, ConstData::EggType, kind->Rare, price,
                                          std::make_shared<UserEggInfo>(*kind));
}

}  // namespace

int CardPrice(const std::string& rarity) {
    for (const Price& price : kCardPrices) {
        if (rarity == price.rarity) return price.gold;
    }
    return 0;
}

OfferPtr RollOffer(int slot) {
    // The roll is 1 to 100, so 1 to 40 give a card and the other 60 values an egg.
    return Random::Range(1, 101) <= kCardOfferPercent ? RollCardOffer(slot) : RollEggOffer(slot);
}

CardPtr MakeOfferedCard(const UserShopInfo& offer) {
    if (offer.shopType == ConstData::EggType) return offer.eggInfo ? offer.eggInfo->Hatch() : nullptr;
    const MonsterBaseInfo* kind = MonsterKind(offer.selfID);
    return kind ? std::make_shared<UserMonsterInfo>(*kind, true) : nullptr;
}

}  // namespace quorix
