/// A player in front of a shop whose first offers the test chooses.
#pragma once

#include "data/rules/shop_offers.h"
#include "hall/hall_fixture.h"

namespace quorix {

// A test first adds offers to `me.shop`, then EnterShop signs in with that account and opens the
// panel. From then on the helpers work on two views: the tiles in the scene, and the records that
// the server holds once its saves are answered. Comparing the two shows whether a purchase reached
// the server.
class ShopFixture : public HallFixture {
protected:
    static constexpr int kSlots = ConstData::shopItemShowMax;
    static constexpr int kHour = 3600;
    static constexpr float kAppearanceSeconds = 1.3f;

    /// These two fill the next slot.
    OfferPtr OfferCard(int kind, int price) {
        // NextSlot is read before the offer is appended, so the first offer gets slot 0 and the
        // second slot 1.
        return me.shop.emplace_back(
            std::make_shared<UserShopInfo>(NextSlot(), kind, "Card", Kind(kind).rare, price, nullptr));
    }
    OfferPtr OfferEgg(int monsterInside, int price) {
        const auto egg = std::make_shared<UserEggInfo>();
        egg->ID = kEggR;
        // The monster is fixed here, so the test knows what the egg holds.
        egg->cardId = monsterInside;
        return me.shop.emplace_back(
            std::make_shared<UserShopInfo>(NextSlot(), kEggR, "Egg", "R", price, egg));
    }

    void OpenShop() { game.Press("MenuPanel/Shop"); }
    void EnterShop() {
        game.SignIn(me);
        OpenShop();
        game.Run(kAppearanceSeconds);
    }

    GameObject* Tile(int slot) const { return game.Find("ShopPanel/Offers")->Child(slot); }
    GameObject* Goods(int slot) const { return Tile(slot)->Find("Goods"); }
    bool IsMarkedSold(int slot) const { return Tile(slot)->Find("Sold")->IsActiveSelf(); }
    size_t TilesShown() const { return game.FindAll("ShopPanel/Offers/Goods").size(); }
    std::string GoldShown() const { return DigitsOf(game.Find("ShopPanel/Gold/Digits")); }

    void Buy(int slot) {
        // A sold tile is pressed on its tag instead, so the same call can also try a second
        // purchase. Either way a dialog with the confirming button has to follow.
        game.Press(Tile(slot)->Find(IsMarkedSold(slot) ? "Sold/Tag" : "Buy"));
        game.Answer("确认");
    }
    void RefreshByVideo() {
        game.Press("ShopPanel/Refresh");
        game.Answer("刷刷刷");
    }
    /// Returns how many cards were revealed as new.
    int CloseReveal() {
        game.RunUntilShown("OpenEggPanel");
        const int revealed = WatchReveal();
        game.Press("OpenEggPanel/Close");
        return revealed;
    }

    std::vector<std::string> StoredOffers() {
        std::vector<std::string> texts;
        for (const OfferPtr& offer : game.Stored().shop) texts.push_back(offer->ToJson());
        return texts;
    }
    std::vector<int> StoredSoldSlots() {
        std::vector<int> slots;
        for (const OfferPtr& offer : game.Stored().shop) {
            // The sold state is stored as text, and "1" marks a sold offer. The result lists slot
            // numbers counted from 0, in stored order.
            if (offer->buyIsStr == "1") slots.push_back(offer->ID);
        }
        return slots;
    }

private:
    int NextSlot() const { return static_cast<int>(me.shop.size()); }
};

}  // namespace quorix
