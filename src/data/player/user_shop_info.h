/// One offer of the shop.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/player/user_egg_info.h"
#include "engine/json/record.h"

namespace quorix {

struct UserShopInfo {
    int ID = 0;      ///< the shop slot
    int selfID = 0;  ///< monster kind or egg kind
    int gold = 0;
    std::string shopType;  ///< "Card" or "Egg"
    std::string shopRare;
    EggPtr eggInfo;  ///< of an egg offer; a card offer has none, or a blank one once it has been stored
    bool buyIs = false;
    std::string buyIsStr = "0";
    int monsterCardID = 0;  ///< the granted card, while the player owns it

    QUORIX_RECORD(UserShopInfo, ID, selfID, gold, shopType, shopRare, eggInfo, buyIsStr, monsterCardID)

    UserShopInfo() = default;
    UserShopInfo(int slot, int kind, std::string Type, std::string Rare, int price, EggPtr egg);

    /// Sets the bought flag, its stored twin and the granted card.
    void MarkSold(int cardId);
    /// It offers something that exists, at a price that is not negative.
    bool IsValid() const;
    std::string ToJson() const;
};

using OfferPtr = std::shared_ptr<UserShopInfo>;

struct UserShopInfos {
    std::vector<OfferPtr> InfosList;

    QUORIX_RECORD(UserShopInfos, InfosList)
};

}  // namespace quorix
