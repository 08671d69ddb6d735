#pragma once

#include <vector>

namespace quorix {

/// What has been chosen in the level-up pop-up, shared with its tiles. It lasts until the next showing.
struct FodderSelection {
    /// In the order in which they were chosen.
    static inline std::vector<int> changeCardIDlist;
    /// What they are worth together.
    static inline int upLevelExp = 0;
    /// The number on the tile that was chosen last.
    static inline int clickItemNum = 0;
};

}  // namespace quorix
