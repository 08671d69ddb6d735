/*
 * Flattens an account, built by a test or gathered from the running game, into text and numbers
 * that later play cannot change. InGame gathers and hands over to Of; DifferenceTo and Flaw then
 * work on the result alone, and an empty string is their good answer.
 */
#include "faults/holdings.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "data/rules/game_data.h"

namespace quorix {
namespace {

// Works on its own copy, so blanking the fields that are left out does not touch the player's
// card.
std::string Describe(UserMonsterInfo card) {
    card.GROUP = card.CRT_T = "";
    card.newIs = 0;
    card.SetLevel(card.LV);
    return card.ToJson();
}

std::string Describe(const UserEggInfo& egg) {
    return fmt::format("kind {} count {} monster {} rolls {} {} {}", egg.ID, egg.GetCount(), egg.cardId,
                       egg.atkRan, egg.bloRan, egg.defRan);
}

template <class Value>
std::string Compare(const char* what, const Value& first, const Value& second) {
    // Equal values add nothing, so the joined message of all comparisons is empty only when all of
    // them agree.
    if (first == second) return {};
    return fmt::format("{}: {} against {}\n", what, testing::PrintToString(first),
                       testing::PrintToString(second));
}

std::string CardsOnlyIn(const char* side, const Holdings& holdings, const Holdings& other) {
    std::string lines;
    for (const auto& card : holdings.cards) {
        const auto [first, last] = other.cards.equal_range(card.first);
        // The search compares identifier and text together. A card 5 whose level changed is thus
        // listed for both sides, while a second identical card 5 is listed for neither and shows
        // in the card count alone.
        if (std::find(first, last, card) == last) lines += fmt::format("only {}: {}\n", side, card.second);
    }
    return lines;
}

}  // namespace

Holdings Holdings::InGame() {
    Account account;
    account.profile = SaveData::Profile();
    account.cards = SaveData::Cards().GetInfos().InfosList;
    account.eggs = SaveData::Eggs().GetInfos().InfosList;
    account.shop = SaveData::Shop().GetInfos().InfosList;
    account.gold = GameData::curGoldNumTemp;
    return Of(account);
}

Holdings Holdings::Of(const Account& account) {
    const auto& teams = account.profile.userMonsterCardTeamInfos;
    Holdings holdings{.teams = {teams.begin(), teams.end()},
                      .gold = account.gold,
                      .highestStage = account.profile.HighestLevel};
    for (const CardPtr& card : account.cards) holdings.cards.emplace(card->ID, Describe(*card));
    for (const EggPtr& egg : account.eggs) holdings.eggs.push_back(Describe(*egg));
    for (const OfferPtr& offer : account.shop) {
        if (offer->buyIsStr == "1") holdings.soldOffers.push_back(offer->ID);
    }
    return holdings;
}

std::string Holdings::DifferenceTo(const Holdings& other) const {
    return Compare("gold", gold, other.gold) + Compare("stage", highestStage, other.highestStage) +
           Compare("teams", teams, other.teams) + Compare("sold", soldOffers, other.soldOffers) +
           Compare("eggs", eggs, other.eggs) + Compare("card count", cards.size(), other.cards.size()) +
           CardsOnlyIn("in the first", *this, other) + CardsOnlyIn("in the second", other, *this);
}

std::string Holdings::Flaw() const {
    if (gold < 0) return fmt::format("the gold is {}", gold);
    for (const auto& [id, card] : cards) {
        // The map keeps duplicates, so two cards with one identifier are still there to be
        // counted.
        if (id <= 0 || cards.count(id) > 1) return fmt::format("{} is no unique card identifier", id);
    }
    for (const int id : teams) {
        // A 0 in a team names no card and is passed over.
        if (id != 0 && !cards.contains(id))
            return fmt::format("a team names card {}, which is not owned", id);
    }
    return {};
}

}  // namespace quorix
