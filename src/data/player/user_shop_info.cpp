/*
 * Builds a shop offer, marks it sold, checks it and writes it as JSON.
 */
#include "data/player/user_shop_info.h"

#include "data/design/static_data_root.h"
#include "engine/json/json.h"
#include "framework/const_data.h"

namespace quorix {

UserShopInfo::UserShopInfo(int slot, int kind, std::string Type, std::string Rare, int price, EggPtr egg)
    : ID(slot),
      selfID(kind),
      gold(price),
      shopType(std::move(Type)),
      shopRare(std::move(Rare)),
      eggInfo(std::move(egg)) {}

void UserShopInfo::MarkSold(int cardId) {
    buyIs = true;
    // buyIs is not in the record's field list, so this string is what carries the sale into the
    // JSON text.
    buyIsStr = "1";
    monsterCardID = cardId;
}

bool UserShopInfo::IsValid() const {
    if (gold < 0) return false;
    // An egg offer must carry an egg of the same kind as selfID; a card offer's eggInfo is not
    // looked at.
    if (shopType == ConstData::EggType) return eggInfo && eggInfo->ID == selfID && eggInfo->IsValid();
    return shopType == ConstData::CardType && MonsterKind(selfID);
}

std::string UserShopInfo::ToJson() const {
    return json::ToJson(*this);
}

}  // namespace quorix
