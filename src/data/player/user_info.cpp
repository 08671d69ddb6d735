/*
 * Keeps the card capacity within its limits and gives access to single teams inside the flat array
 * of slots.
 */
#include "data/player/user_info.h"

#include <algorithm>
#include <stdexcept>

namespace quorix {

int UserInfo::GetUserCardCount() {
    userCardCount = std::clamp(userCardCount, ConstData::userCardDefaultCount, ConstData::userCardMaxCount);
    return userCardCount;
}

void UserInfo::SetUserCardCount(int capacity) {
    userCardCount = std::min(capacity, ConstData::userCardMaxCount);
}

std::span<int, UserInfo::kTeamSize> UserInfo::Team(int teamIndex) {
    if (teamIndex < 0 || teamIndex >= ConstData::teamMaxNum) {
        throw std::out_of_range("there is no team " + std::to_string(teamIndex));
    }
    // A view, not a copy: team 1 is entries 6 to 11, and writing to it changes the profile.
    return std::span(userMonsterCardTeamInfos).subspan(teamIndex * kTeamSize).first<kTeamSize>();
}

}  // namespace quorix
