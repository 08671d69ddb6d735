/// The cheats on the card store that the test panel and the cheat component share.
#pragma once

namespace quorix::cheats {

/// Grants and saves a card of each kind from `first` to `last` that exists.
void GrantKinds(int first, int last);

// These two change the cards in memory only, and confirm with a toast.
void SetAllLevels(int level);
/// Also opens all five slots of the skill order.
void SetAllSkillLevels(int level);

void Confirm(int value);

}  // namespace quorix::cheats
