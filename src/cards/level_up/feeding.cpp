/*
 * Works out what a card is worth as fodder and carries out a confirmed level-up. The constructor
 * turns the identifiers into cards at once; Apply later raises the target, consumes the fodder and
 * sends the removals and the target's update as one batch. HasPassedLevelLimit reads the target's
 * present level, so its answer can change with Apply.
 */
#include "cards/level_up/feeding.h"

#include <fmt/core.h>

#include "cards/ownership.h"
#include "data/rules/game_data.h"
#include "data/rules/level_progress.h"
#include "framework/messages/message_factory.h"

namespace quorix {

std::vector<CardPtr> FodderFor(const UserMonsterInfo& target) {
    std::vector<CardPtr> fodder;
    for (const CardPtr& card : SaveData::Cards().GetInfos().InfosList) {
        if (card && card->MID == target.MID && card->LOCK == 0 && card->ID != target.ID)
            fodder.push_back(card);
    }
    return fodder;
}

int FodderValue(const UserMonsterInfo& card) {
    // The experience inside the current level comes on top of the total that the rules give for
    // that level.
    return card.exp + GameData::CardLevelExpGrandTotal(card.GetLevel());
}

void ShowLevelLimitNotice() {
    const std::string notice =
        fmt::format("当前最高可升级至{}级,请先推进主线!", SaveData::Profile().HighestLevel);
    MessageFactory::CreateDilaog(notice, "提示", DialogResult::Confirm, {});
}

void RefuseLevelUp(const std::string& reason) {
    ShowRefusal(reason, "升级失败");
}

Feeding::Feeding(CardPtr target, const std::vector<int>& fodderIds, int exp)
    : target_(std::move(target)), exp_(exp) {
    for (const int id : fodderIds) fodder_.push_back(SaveData::Cards().GetMonsterInfoFromID(id));
}

bool Feeding::IsPossible() const {
    return IsOwned(target_);
}

std::vector<int> Feeding::Apply() const {
    // The limit stops a card only once it has been passed.
    const LevelProgress reached = ProgressWith(*target_, exp_, SaveData::Profile().HighestLevel + 1);
    // With HighestLevel at 20 the bound passed above is 21, the first level for which
    // HasPassedLevelLimit answers true.
    target_->SetLevel(reached.level);
    target_->exp = reached.exp;

    UserMonsterData& cards = SaveData::Cards();
    std::vector<CardOperation> operations;
    std::vector<int> consumedIds;
    bool teamChanged = false;
    for (const CardPtr& card : fodder_) {
        // Skips a card that has left the collection since the confirmation. The experience given
        // was fixed back then and is not reduced.
        if (!IsOwned(card)) continue;
        // Asked before Consume, while the card is still in the collection.
        teamChanged |= GameData::GetCardIsTeam(*card);
        cards.Consume(card);
        operations.push_back({CardOperation::Remove, card});
        consumedIds.push_back(card->ID);
    }
    operations.push_back({CardOperation::Update, target_});
    cards.OperateMonsterData(operations);
    // Else the stored team would adopt whichever card gets the identifier next.
    if (teamChanged) GameData::SaveUserData(false);
    return consumedIds;
}

bool Feeding::HasPassedLevelLimit() const {
    return target_->GetLevel() > SaveData::Profile().HighestLevel;
}

}  // namespace quorix
