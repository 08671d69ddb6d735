/*
 * Plays the player's part between battles: opening eggs, shopping, feeding, fusing and fielding a
 * team. It works on the game's own global save and gold through SaveData and GameData, so one call
 * changes what the next one finds. BestCards and NearestToFusion only pick cards; Field and
 * TakeAutomaticTeam save a choice as the current team. The functions that bring in new cards end
 * by dismissing the reveal panels.
 */
#include "balance/collection.h"

#include <algorithm>
#include <map>

#include "balance/headless_game.h"
#include "balance/teams.h"
#include "cards/fusion/fusion_rules.h"
#include "cards/level_up/feeding.h"
#include "data/rules/game_data.h"
#include "data/rules/level_progress.h"
#include "data/rules/shop_offers.h"
#include "framework/events/delegate_mgr.h"
#include "framework/my_tool.h"
#include "framework/panels/ui_panel_mgr.h"

namespace quorix::balance {
namespace {

constexpr double kGiftPopInSeconds = 1;
/// A tank or a healer gets its place with this much of the worth of the card that it displaces.
constexpr double kRoleAllowance = 0.9;
/// The share of the gold that a player spends without thinking.
constexpr double kSmallChange = 0.02;

// Returns a list of its own that callers may sort or erase from, though its pointers lead to the
// saved cards.
Cards Owned() {
    return SaveData::Cards().GetInfos().InfosList;
}

Cards Spares(const Cards& keep) {
    Cards spares = Owned();
    for (const CardPtr& card : keep) std::erase(spares, card);
    return spares;
}

bool HasKind(const Cards& cards, int kind) {
    return std::ranges::count(cards, kind, &UserMonsterInfo::MID) > 0;
}

// A price equal to the gold is still paid; a higher one takes nothing and returns false.
bool Spend(int price) {
    if (price > GameData::curGoldNumTemp) return false;
    GameData::UpdateGold(-price, false);
    return true;
}

/// The reveal panels forget their cards when they are closed.
void DismissNewCards() {
    UIPanelMgr::Instance().CloseAll();
    GameData::openMonsterInfos.clear();
    GameData::GetNewCardInfos.clear();
}

int RarityOfOffer(const OfferPtr& offer) {
    return GameData::GetRareLevel(offer->shopRare);
}

int RarityOfCard(const CardPtr& card) {
    return GameData::GetRareLevel(card->BaseInfo()->rare);
}

bool Feed(const CardPtr& target) {
    std::vector<int> fodder;
    int experience = 0;
    for (const CardPtr& copy : FodderFor(*target)) {
        const int more = experience + FodderValue(*copy);
        // Both limits are tested on the sum so far, and a copy that breaks one is passed over
        // without ending the search. If the gold pays for 45 experience, copies worth 30, 50 and
        // 10 feed 30 and 10.
        if (!GameData::GetLastUpLevel(*target, more)) continue;
        if (GameData::GetUpLevelCostGold(*target, more) > GameData::curGoldNumTemp) continue;
        fodder.push_back(copy->ID);
        experience = more;
    }
    if (fodder.empty() || !Spend(GameData::GetUpLevelCostGold(*target, experience))) return false;
    Feeding(target, fodder, experience).Apply();
    return true;
}

}  // namespace

void TakeGift() {
    MyTool::OpenUIPanel(UIPanelName::bigGiftBagPanel);
    RunFor(kGiftPopInSeconds);
    OpenEggs(true);
}

void TakeAutomaticTeam() {
    auto& proposal = DelegateMgr::Instance().automaticTeamMonsterCard;
    // The listener must be in place before the request, because it is what saves the proposed
    // team. Clear then removes it, along with any other listener.
    proposal.Add([](const Cards& cards) { GameData::SaveUserTeamInfo(cards, GameData::curTeamIndex); });
    GameData::AutomaticTeamMonsterCard(GameData::curTeamIndex);
    proposal.Clear();
}

Cards BestCards(Worth worth) {
    Cards owned = Owned();
    std::ranges::stable_sort(owned, std::greater(), [worth](const CardPtr& card) { return worth(*card); });
    Cards ranked;
    for (const CardPtr& card : owned) {
        // The list is in falling order of worth, so the first card of a kind is its best copy.
        if (!HasKind(ranked, card->MID)) ranked.push_back(card);
    }
    if (ranked.size() <= UserInfo::kTeamSize) return ranked;

    // The bar is set by the last card of the team before a role moves up: if that card is worth
    // 100, a healer or tank needs 90.
    const double goodEnough = worth(*ranked[UserInfo::kTeamSize - 1]) * kRoleAllowance;
    for (const KindTest hasRole : {IsHealer, IsTank}) {
        const auto best = std::ranges::find_if(
            ranked, [hasRole](const CardPtr& card) { return hasRole(*card->BaseInfo()); });
        // The rotation puts the card first and shifts those before it back by one, so resize cuts
        // off the one pushed past the last place. A card already in the team displaces nobody.
        if (best != ranked.end() && worth(**best) >= goodEnough) std::rotate(ranked.begin(), best, best + 1);
    }
    ranked.resize(UserInfo::kTeamSize);
    return ranked;
}

void Field(const Cards& cards) {
    for (const CardPtr& card : cards) {
        for (int skill = 0; skill < UserMonsterInfo::kSkillCount; ++skill) SpendProficiency(*card, skill);
    }
    const TeamCards team = LineUp(cards);
    GameData::SaveUserTeamInfo({team.begin(), team.end()}, GameData::curTeamIndex);
}

Cards NearestToFusion(const Cards& keep) {
    Cards spares = Spares(keep);
    std::ranges::stable_sort(spares, std::greater(), &UserMonsterInfo::GetLevel);
    for (auto card = spares.begin(); card != spares.end(); ++card) {
        // Searches only the cards before this one, which have an equal or higher level. With N 20,
        // R 18, R 15, N 12 the R pair is found first, as its lower card is at 15 against 12.
        const auto partner = std::ranges::find(spares.begin(), card, RarityOfCard(*card), RarityOfCard);
        if (partner != card) return {*partner, *card};
    }
    return {};
}

int MakeRoom() {
    int videos = 0;
    // The result is true while that many more cards do not fit, so the loop ends with room for a
    // full shop and all eggs, or at the maximum.
    while (GameData::GetUserCardCountResult(ConstData::shopItemShowMax + ConstData::userEggMaxCount) &&
           !GameData::UserCardCountIsMax()) {
        GameData::UpdateUserCardCount(ConstData::cardAddOffset);
        ++videos;
    }
    return videos;
}

int OpenEggs(bool unripeToo) {
    std::vector<EggPtr> eggs = SaveData::Eggs().GetInfos().InfosList;
    if (!unripeToo)
        std::erase_if(eggs, [](const EggPtr& egg) { return egg->GetCount() < egg->GetEggMaxCount(); });
    GameData::AddOpenEggInfo(eggs);
    DismissNewCards();
    return static_cast<int>(eggs.size());
}

int GoShopping(const Cards& team) {
    std::vector<OfferPtr> offers;
    for (int slot = 0; slot < ConstData::shopItemShowMax; ++slot) offers.push_back(RollOffer(slot));
    std::ranges::stable_sort(offers, std::greater(), RarityOfOffer);

    // The team must not be empty, or there is no minimum to take.
    const int commonest = RarityOfCard(std::ranges::min(team, {}, RarityOfCard));
    int bought = 0;
    for (const OfferPtr& offer : offers) {
        const bool isCopy = offer->shopType == ConstData::CardType && HasKind(team, offer->selfID);
        // Measured against the gold left after each purchase: 200 of 10000, then 196 of 9800.
        const bool isCheap = offer->gold <= GameData::curGoldNumTemp * kSmallChange;
        if (!isCopy && !isCheap && RarityOfOffer(offer) <= commonest) continue;
        // Room is checked first, because Spend takes the gold at once.
        if (GameData::GetUserCardCountResult(1) || !Spend(offer->gold)) continue;
        GameData::GrantCard(MakeOfferedCard(*offer), AllEnum::MonsterOrginType::Shop, false);
        ++bought;
    }
    DismissNewCards();
    return bought;
}

int FeedCopies() {
    std::map<int, Cards> byKind;
    for (const CardPtr& card : Owned()) byKind[card->MID].push_back(card);
    int feedings = 0;
    for (const auto& [kind, cards] : byKind) {
        // The copy worth most as fodder is the one that is kept and fed.
        if (Feed(std::ranges::max(cards, {}, [](const CardPtr& card) { return FodderValue(*card); })))
            ++feedings;
    }
    return feedings;
}

int FuseSpares(const Cards& keep) {
    int fusions = 0;
    std::map<std::string, Cards> unpaired;
    for (const CardPtr& card : Spares(keep)) {
        if (card->GetLevel() < ConstData::cardFuseMinLevel) continue;
        const std::string& rarity = card->BaseInfo()->rare;
        // A card waits here for a partner of its rarity. Once the pair has no fault it is fused,
        // and exchange leaves an empty list for the next card: of three that suit each other, the
        // first two fuse and the third is left over.
        Cards& pair = unpaired[rarity];
        pair.push_back(card);
        if (FindFusionFault(pair) != FusionFault::None) continue;
        FuseCards(std::exchange(pair, {}), GetFusionNewCardType(rarity));
        ++fusions;
    }
    DismissNewCards();
    return fusions;
}

}  // namespace quorix::balance
