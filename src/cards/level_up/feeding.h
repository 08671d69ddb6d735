/// Levelling a card by feeding it copies of the same monster.
#pragma once

#include <string>
#include <vector>

#include "data/player/user_monster_info.h"

namespace quorix {

/// The other unlocked cards of the target's kind, in the store's order.
std::vector<CardPtr> FodderFor(const UserMonsterInfo& target);
/// The experience that a card gives when it is fed.
int FodderValue(const UserMonsterInfo& card);

/// Says that the campaign has to go on before a card can.
void ShowLevelLimitNotice();
void RefuseLevelUp(const std::string& reason);

/// A level-up as it was confirmed, kept until its payment is. It holds the cards themselves, because the
/// identifier of one that goes meanwhile is given to the next new card.
class Feeding {
public:
    Feeding(CardPtr target, const std::vector<int>& fodderIds, int exp);

    /// False once the target has left the collection.
    bool IsPossible() const;
    /// Levels the target, removes the fodder that is still owned and sends both to the server. Gives the
    /// identifiers of the cards removed.
    std::vector<int> Apply() const;
    bool HasPassedLevelLimit() const;

private:
    CardPtr target_;
    std::vector<CardPtr> fodder_;
    int exp_;
};

}  // namespace quorix
