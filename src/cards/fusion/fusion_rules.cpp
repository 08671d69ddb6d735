/*
 * Checks whether cards may fuse, names the resulting rarity and carries the fusion out. FuseCards
 * checks nothing itself, so callers run FindFusionFault first and pass the rarity from
 * GetFusionNewCardType.
 */
#include "cards/fusion/fusion_rules.h"

#include <fmt/core.h>

#include <algorithm>

#include "data/rules/game_data.h"

namespace quorix {
namespace {
constexpr int kCardsPerFusion = 2;
}

FusionFault FindFusionFault(const std::vector<CardPtr>& cards) {
    // Tested first, because the next line reads the front card and would fail on an empty list.
    if (std::ssize(cards) < kCardsPerFusion) return FusionFault::NotTwoCards;

    const std::string& rarity = cards.front()->BaseInfo()->rare;
    const auto differs = [&](const CardPtr& card) { return card->BaseInfo()->rare != rarity; };
    const auto locked = [](const CardPtr& card) { return card->LOCK == 1; };
    const auto tooLow = [](const CardPtr& card) { return card->GetLevel() < ConstData::cardFuseMinLevel; };
    // The first failing rule decides the message: a locked card beside one of another rarity
    // reports MixedRarities, and the lock shows up once the rarities match.
    if (std::ranges::any_of(cards, differs)) return FusionFault::MixedRarities;
    if (std::ranges::any_of(cards, locked)) return FusionFault::Locked;
    if (std::ranges::any_of(cards, tooLow)) return FusionFault::LevelTooLow;
    return FusionFault::None;
}

std::string GetCardFusionFailTip(FusionFault fault) {
    const std::string opening = "卡牌融合失败，不符合卡牌融合条件，";
    switch (fault) {
        case FusionFault::NotTwoCards: return opening + "卡牌融合需要选择两张卡牌进行融合!";
        case FusionFault::MixedRarities: return opening + "卡牌融合需要选择两张同类型的卡牌进行融合!";
        case FusionFault::Locked: return opening + "卡牌融合选择卡牌状态必须是解锁状态!";
        case FusionFault::LevelTooLow:
            return opening +
                   fmt::format("卡牌融合选择卡牌等级必须都至少达到{}级!", ConstData::cardFuseMinLevel);
        case FusionFault::None: break;
    }
    return {};
}

std::string GetFusionNewCardType(const std::string& rarity) {
    if (rarity == ConstData::cardN) return ConstData::cardR;
    if (rarity == ConstData::cardR) return ConstData::cardSR;
    // One step up per fusion: two cardSR cards give cardSSR, and two cardSSR cards give cardSSR
    // again.
    if (rarity == ConstData::cardSR || rarity == ConstData::cardSSR) return ConstData::cardSSR;
    return ConstData::fusionGetCardDefaultType;
}

CardPtr FuseCards(const std::vector<CardPtr>& cards, const std::string& newRarity) {
    UserMonsterData& store = SaveData::Cards();
    std::vector<CardOperation> operations;
    for (const CardPtr& card : cards) {
        // The cards are consumed before a kind is drawn, so they are gone even when null is
        // returned.
        store.Consume(card);
        operations.push_back({CardOperation::Remove, card});
    }

    CardPtr made;
    if (const MonsterBaseInfo* kind = GameData::RandomMonsterOf(newRarity)) {
        made = std::make_shared<UserMonsterInfo>(*kind, true);
        made->Orgin = AllEnum::MonsterOrginType::Fusion;
        GameData::SaveGetNewCard(made);
        store.AddOne(made, false);
        operations.push_back({CardOperation::Add, made});
    }
    // One call carries the whole fusion, removals first: two cards and a result make three
    // operations, or two when nothing was made.
    store.OperateMonsterData(operations);
    return made;
}

}  // namespace quorix
