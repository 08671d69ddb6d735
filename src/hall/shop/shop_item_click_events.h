/// Presses on the goods of a shop tile: a tap asks to buy, a hold opens the details.
#pragma once

#include "data/player/user_shop_info.h"
#include "framework/widgets/holdable.h"

namespace quorix {

class ShopItemManager;

class ShopItemClickEvents : public Holdable<> {
public:
    static constexpr float mousePressCdTime = 0.5f;

    ShopItemClickEvents() : Holdable(mousePressCdTime, LongPress::Clock::Game) {}

    /// Shows the card that the offer gave while the player owns it, else a preview of the offered monster.
    /// An egg has no preview: what is inside stays a secret.
    void OpenCardDetailsPanel();
    const OfferPtr& GetSelfShopInfo() const;

private:
    void OnTap() override;
    void OnLongPress() override { OpenCardDetailsPanel(); }
    ShopItemManager& Tile() const;
};

}  // namespace quorix
