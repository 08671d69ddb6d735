/// The tile of one offer, on the layouts "ShopCard" and "ShopEgg".
#pragma once

#include <string>
#include <vector>

#include "data/player/user_shop_info.h"
#include "engine/scene/component.h"

namespace quorix {

class Button;
class CardFace;
class EggPicture;
class Image;

class ShopItemManager : public Component {
public:
    void Bind(Fields& fields) override;
    void OnCreate() override;

    /// Sets every part of the display, since tiles come from the pool. Null changes nothing.
    void InitInfo(OfferPtr userShopInfo);
    const OfferPtr& GetSelfInfo() const { return selfInfo; }
    /// Begins a ShopPurchase of the offer that the tile shows now.
    void ConfirmBuy();

    /// Null stands for the tile's own offer. Egg tiles have no badge.
    void SettingCardNewIconState(const UserShopInfo* shopInfo);
    /// Of this tile and its neighbours.
    void RefreshCardNewIconState();
    /// Brings the badge and the sold mark of each tile up to date with the offer it shows.
    static void RefreshMarksUnder(const GameObject& shelves);

    void SettingCardIcon(const std::string& IconName);
    void SettingCardBg(const UserShopInfo& shopInfo);
    void SettingCardFlame(const UserShopInfo& shopInfo);
    void SettingRarity(const UserShopInfo& shopInfo);
    void SettingEggIcon(const std::string& eggRare);
    void SettingEggIconColor();
    void SettingGoldShow(int gold);

    /// A card tile has the first, an egg tile the second.
    Handle<CardFace> face;
    Handle<EggPicture> egg;
    /// Objects named after the rarities.
    std::vector<Handle<GameObject>> Rarity;
    /// The sold mark. On an egg tile it takes the shape of the egg.
    Handle<Image> buyIcon;
    Handle<GameObject> numGrid;
    Handle<Button> buyBtn;

private:
    void RefreshMarks();

    OfferPtr selfInfo;
    EggPtr EggInfo;
};

}  // namespace quorix
