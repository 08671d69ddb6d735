/// One purchase, from its confirmation to its grant. It is copied into each step that has to wait (the
/// dialog, the video, the gold save), so it stays with its offer whatever becomes of the shop and its tiles.
#pragma once

#include <utility>

#include "data/player/user_shop_info.h"
#include "engine/core/event.h"

namespace quorix {

class ShopPurchase {
public:
    /// `granted` runs once the player has the card.
    ShopPurchase(OfferPtr offer, Action granted) : offer_(std::move(offer)), granted_(std::move(granted)) {}

    void ConfirmBuy() const;
    /// Checks the gold, the sold mark and the room in the box, and then pays.
    void BuyEvent() const;
    /// These two pay without those checks, and grant when the server has accepted the payment.
    void BuyMonsterCard() const;
    void BuyEgg() const;

private:
    /// That step of a copy of this purchase.
    Action Later(void (ShopPurchase::*step)() const) const;
    void OfferSlotsForCard() const;
    void OfferSlotsForEgg() const;
    void GrantEgg() const;
    /// Gives the price back when the card cannot be granted after all.
    void Grant() const;

    OfferPtr offer_;
    Action granted_;
};

}  // namespace quorix
