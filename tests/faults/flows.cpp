/*
 * Supplies the player actions that the fault tests interrupt, and the account they start from.
 * Each Flow is split in two: approach walks the UI up to the last step, and commit takes that
 * step, so that a test can note the holdings and break the server in between. The steps rely on
 * the cards and the offer that FlowAccount sets up.
 */
#include "faults/flows.h"

#include <algorithm>

#include "data/rules/game_data.h"
#include "data/views/card_tile.h"
#include "engine/core/random.h"

namespace quorix {
namespace {

constexpr int kCardCount = 40;
/// The first card and the last. They are of one kind, and stored on different pages.
constexpr int kHero = 1;
constexpr int kTwin = kCardCount;
constexpr int kRipe = 50;
constexpr float kPopUpSeconds = 0.5f;
constexpr float kShopAppearanceSeconds = 1.5f;

void AskToBuy(GameDriver& game) {
    game.Press("MenuPanel/Shop");
    game.Run(kShopAppearanceSeconds);
    game.Press("ShopPanel/Offers/Buy");
    game.Run(kPopUpSeconds);
}

void PickFodder(GameDriver& game) {
    game.Press("MenuPanel/Fusion");
    // Holding the tile, rather than pressing it, is what leads to the details panel.
    game.Hold(TileOf(game, "CardFusionPanel", kHero), 1);
    game.Press("CardDetailsPanel/LevelUp");
    game.Run(kPopUpSeconds);
    game.Press("UpLevelPanel/0_1");
}

void FillFusionSlots(GameDriver& game) {
    game.Press("MenuPanel/Fusion");
    game.Press(TileOf(game, "CardFusionPanel", kHero));
    game.Press("CardFusionPanel/Slot_1");
    game.Press("CardFusionPanel/Next");
    // The tile is looked up only after Next, because TileOf throws for a card that the panel does
    // not show.
    game.Press(TileOf(game, "CardFusionPanel", kTwin));
    game.Press("CardFusionPanel/Slot_2");
}

void WinWithDrops(GameDriver& game) {
    constexpr float kBattleFrame = 0.25f;
    constexpr float kLongestBattle = 300;
    // The lowest roll of a hundred has every enemy drop its card, with gold.
    Random::Force([](int from, int to) { return to - from == 100 ? std::optional(from) : std::nullopt; });
    // Long frames keep the fight short to compute: 300 seconds are at most 1200 steps. The frame
    // length and the dice are put back afterwards for whatever the test does next.
    game.frameSeconds = kBattleFrame;
    game.Press("MenuPanel/Battle");
    game.RunUntilShown("GameOverWinPanel", kLongestBattle);
    game.frameSeconds = UiDriver::kFrame;
    Random::Force({});
}

std::function<void(GameDriver&)> Pressing(std::string path) {
    return [path = std::move(path)](GameDriver& game) { game.Press(path); };
}

}  // namespace

GameObject* TileOf(const GameDriver& game, const std::string& panel, int cardId) {
    for (CardTile* tile : game.Find(panel)->GetComponentsInChildren<CardTile>()) {
        if (tile->selfInfo->ID == cardId) return tile->Owner();
    }
    // Throwing instead of returning null lets callers pass the result straight to Press or Hold.
    throw UiError(panel + " does not show card " + std::to_string(cardId));
}

std::vector<Flow> AllFlows() {
    const auto stayInTheHall = [](GameDriver&) {};
    // FlowNamed finds flows by these names. With isPaid, a failed first call is expected to leave
    // everything as it was, and the cards listed last are those a flow may use up or change.
    return {
        {"Purchase", AskToBuy, Pressing("DialogPanel/Confirm"), /*isPaid=*/true},
        {"LevelUp", PickFodder, Pressing("UpLevelPanel/Confirm"), /*isPaid=*/true, {kHero, kTwin}},
        {"Fusion", FillFusionSlots, Pressing("CardFusionPanel/Fuse"), /*isPaid=*/false, {kHero, kTwin}},
        {"EggOpening", stayInTheHall, Pressing("MainScenePanel/OpenAll")},
        {"BattleEnd", stayInTheHall, WinWithDrops, /*isPaid=*/false, {kHero, kTwin}},
    };
}

Account FlowAccount() {
    Account account;
    account.gold = 10'000'000;
    account.profile.userCardCount = 70;
    account.profile.HighestLevel = 30;
    // Cards are numbered from 1 in the order they are added. These take 1 to 39, so the one added
    // with the team below becomes 40, which is kTwin.
    account.AddCards(kCardCount - 1);
    const CardPtr hero = account.Card(kHero);
    hero->SetLevel(20);
    account.SetTeam(0, {hero, account.AddCard(hero->MID, 10)});
    account.AddEgg(1, kRipe, 50);
    account.AddEgg(2, kRipe, 51);
    const MonsterBaseInfo& offered = *hero->BaseInfo();
    account.shop.push_back(
        std::make_shared<UserShopInfo>(0, offered.ID, ConstData::CardType, offered.rare, 700, nullptr));
    return account;
}

}  // namespace quorix
