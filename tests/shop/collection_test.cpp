/*
 * Plays one long sitting that buys, feeds, orders, locks and fuses cards, then signs in again and
 * compares the result with both the memory of the sitting and the account on the server. The
 * helpers press through the real panels and expect the right one to be open already. The snapshot
 * from OwnedCards has to be taken before the restart, since it is the record against which the
 * reloaded cards are held.
 */
#include <map>

#include "data/rules/level_progress.h"
#include "data/views/card_tile.h"
#include "shop/shop_fixture.h"

namespace quorix {
namespace {

using testing::ElementsAre;

/// One sitting across the shop and the card screens, where each step reuses identifiers that the last freed.
class Collection : public ShopFixture {
protected:
    // Walks up from identifier 1 to the first kind whose skill2 is not passive. The loop has no
    // upper end, so the static data must contain such a kind.
    static const MonsterBaseInfo& KindWithTwoActiveSkills() {
        for (int id = 1;; ++id) {
            const auto* second = StaticDataRoot::Instance().GetSkillBaseData().GetInfoById(Kind(id).skill2);
            if (second->SkillType != AllEnum::SkillType::Passive) return Kind(id);
        }
    }

    // Matches by ID and throws when no tile fits, so callers can hand the result straight to
    // Press, Hold or DragTo without a null check.
    GameObject* TileOf(const std::string& panel, const CardPtr& card) const {
        for (CardTile* tile : game.Find(panel)->GetComponentsInChildren<CardTile>()) {
            if (tile->selfInfo->ID == card->ID) return tile->Owner();
        }
        throw UiError(panel + " does not show card " + std::to_string(card->ID));
    }

    void FeedTheOnlyCopy() {
        game.Press("CardDetailsPanel/LevelUp");
        game.Run(0.5f);
        game.Press("UpLevelPanel/0_1");
        game.Press("UpLevelPanel/Confirm");
    }

    void Fuse(const CardPtr& first, const CardPtr& second) {
        game.Press("MenuPanel/Fusion");
        game.Press(TileOf("CardFusionPanel", first));
        game.Press("CardFusionPanel/Slot_1");
        game.Press(TileOf("CardFusionPanel", second));
        game.Press("CardFusionPanel/Slot_2");
        game.Press("CardFusionPanel/Fuse");
        WatchReveal();
        game.Run(0.5f);
        game.Press("CardFusionPanel/Done");
    }

    /// Every record in full, but for the page, which is the store's business.
    static std::map<int, std::string> OwnedCards() {
        std::map<int, std::string> records;
        for (const CardPtr& card : SaveData::Cards().GetInfos().InfosList) {
            // A copy, so clearing the page leaves the live card untouched. Keying by ID makes the
            // comparison independent of the list's order.
            UserMonsterInfo record = *card;
            record.GROUP.clear();
            records[card->ID] = record.ToJson();
        }
        return records;
    }
};

TEST_F(Collection, WhatIsBoughtFedOrderedLockedAndFusedIsExactlyThereAfterANewSignIn) {
    constexpr int kHeroLevel = 5, kKindInEgg = 100, kPairKind = 101;
    const MonsterBaseInfo& kind = KindWithTwoActiveSkills();
    const CardPtr hero = me.AddCard(kind.ID, kHeroLevel);
    // One point short of the next level, so a single feeding lifts the hero from 5 to 6.
    hero->exp = StepAfter(kHeroLevel).UpLevelExp - 1;
    const CardPtr first = me.AddCard(kPairKind, ConstData::cardFuseMinLevel);
    const CardPtr second = me.AddCard(kPairKind, ConstData::cardFuseMinLevel);
    me.SetTeam(0, {hero, first});
    me.profile.HighestLevel = 10;
    me.gold = 50'000;
    OfferCard(kind.ID, 2000);
    OfferEgg(kKindInEgg, 1600);

    EnterShop();
    // Worked out before the feeding, while the hero still has the level at which the price is
    // charged.
    const int feedingCost = GameData::GetUpLevelCostGold(*hero, 1);
    for (const int slot : {0, 1}) {
        Buy(slot);
        CloseReveal();
    }
    game.Press("ShopPanel/Back");

    game.Press("MenuPanel/Party");
    game.Hold(TileOf("CardPartyPanel", hero), 0.6f);
    FeedTheOnlyCopy();
    game.Press("Slot3/Frame");
    game.Answer("给我开");
    // Panel names count from 0: Skill1 carries the kind's skill2, and Slot3 is the fourth entry of
    // ALT and ALT_STATE checked below.
    game.DragTo("CardDetailsPanel/Skill1/Spell", "Slot3/Holder", 0.15f);
    game.Press("CardDetailsPanel/Lock");
    game.Press("CardDetailsPanel/Back");
    game.Press("CardPartyPanel/Back");

    Fuse(first, second);
    const auto played = OwnedCards();

    game.Restart();
    EXPECT_EQ(OwnedCards(), played);
    EXPECT_EQ(GameData::curGoldNum, me.gold - 2000 - 1600 - feedingCost);
    // The team began as hero and first; the fusion used up first, so its place must be 0.
    EXPECT_THAT(SaveData::Profile().Team(0), ElementsAre(hero->ID, 0, 0, 0, 0, 0));

    const Account stored = game.Stored();
    // The fused card takes no identifier of the pair, which stays stored until the card is.
    constexpr int kFused = 4;
    // The bought card had 4 and the hatched one 5. Feeding freed 4, and the fused card then took
    // it.
    ASSERT_THAT(stored.CardIds(), ElementsAre(hero->ID, kFused, 5));
    const CardPtr fed = stored.Card(hero->ID);
    EXPECT_EQ(fed->LV, kHeroLevel + 1);
    EXPECT_EQ(fed->LOCK, 1);
    EXPECT_THAT(fed->ALT_STATE, ElementsAre("1", "1", "1", "1", "0"));
    EXPECT_THAT(fed->ALT,
                ElementsAre(std::to_string(kind.skill1), "X", "X", std::to_string(kind.skill2), "X"));
    EXPECT_EQ(stored.Card(kFused)->Orgin, AllEnum::MonsterOrginType::Fusion);
    EXPECT_THAT(StoredSoldSlots(), ElementsAre(0, 1));
    // Card 4 exists again as the fused card, so a link left in this slot would point at a card
    // that the shop never gave.
    EXPECT_EQ(stored.shop[0]->monsterCardID, 0) << "the card that it gave has been fed";
    EXPECT_EQ(stored.Card(stored.shop[1]->monsterCardID)->MID, kKindInEgg);
}

}  // namespace
}  // namespace quorix
