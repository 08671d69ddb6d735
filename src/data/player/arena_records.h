/// The records that travel for the arena and the ranking. Some hold other records as text.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/player/user_info.h"
#include "data/player/user_monster_info.h"
#include "engine/json/record.h"

namespace quorix {

/// The six slots of a fighting team; null is an empty one.
using TeamCards = std::array<CardPtr, UserInfo::kTeamSize>;

struct UserTeamInfos {
    std::vector<CardPtr> TeamData;

    QUORIX_RECORD(UserTeamInfos, TeamData)

    /// The first six entries, a card of kind 0 being an empty slot. Another player's may be of unknown kinds.
    TeamCards Slots() const;
};

struct AreanTeamInfos {
    std::vector<CardPtr> TeamData;

    QUORIX_RECORD(AreanTeamInfos, TeamData)
};

/// The reply that names an opponent.
struct AreanUserInfos {
    std::string TeamData;  ///< text of a UserTeamInfos
    std::string UserData;  ///< text of a UserInfo
    std::string losecnt;
    std::string rank;
    std::string score;
    std::string wincnt;

    QUORIX_RECORD(AreanUserInfos, TeamData, UserData, losecnt, rank, score, wincnt)
};

/// One ranking entry as the server sends it.
struct UserTeamAllInfos {
    std::string TeamData;
    std::string UserData;
    std::string MID;  ///< the monster kind shown for the player
    std::string rank;
    std::string score;
    std::string wincnt;
    std::string losecnt;

    QUORIX_RECORD(UserTeamAllInfos, TeamData, UserData, MID, rank, score, wincnt, losecnt)

    UserTeamAllInfos() = default;
    UserTeamAllInfos(std::string teamInfos, std::string userInfo);
};

/// A page of the ranking: the texts of its UserTeamAllInfos in rank order.
struct AreanInfos {
    std::vector<std::string> RankInfoByRank;

    QUORIX_RECORD(AreanInfos, RankInfoByRank)
};

struct MyRankInfo {
    std::string rank;
    std::string score;
    std::string loseTimes;
    std::string winTimes;
    int amount = 0;
    int winRate = 0;  ///< percent

    QUORIX_RECORD(MyRankInfo, rank, score, loseTimes, winTimes, amount, winRate)

    MyRankInfo() = default;
    /// A count that is no natural number counts as 0.
    MyRankInfo(std::string rankText, std::string scoreText, std::string wins, std::string losses);
};

/// A ranking entry as the screens show it.
struct RankInfos {
    UserInfo SelfInfoInstance;
    std::optional<UserTeamInfos> UserTeamInfosInstance;
    MyRankInfo RankInfoInstance;
    std::string UserCardID = "1";
    std::optional<AreanTeamInfos> RivalTeamInfosInstance;

    QUORIX_RECORD(RankInfos, SelfInfoInstance, UserTeamInfosInstance, RankInfoInstance, UserCardID,
                  RivalTeamInfosInstance)

    RankInfos() = default;
    RankInfos(std::optional<UserTeamInfos> team, UserInfo profile, std::optional<AreanTeamInfos> rivalTeam,
              MyRankInfo figures, std::string cardId);
};

using RankPtr = std::shared_ptr<RankInfos>;

/// One match of a battle record.
struct AreanTeamAllInfos {
    std::string AddScore;
    std::string EnemyID;
    std::string FightCardInfo;
    std::string NickName;
    std::string Score;
    std::string Time;
    std::string isWin;

    QUORIX_RECORD(AreanTeamAllInfos, AddScore, EnemyID, FightCardInfo, NickName, Score, Time, isWin)
};

/// A drop decided by the server.
struct ServiceFallPrizeInfo {
    std::string FallType;  ///< "Card" or "Egg"
    std::string FallID;
    std::string FallGold;

    QUORIX_RECORD(ServiceFallPrizeInfo, FallType, FallID, FallGold)
};

/// An AreanUserInfos with its nested texts read.
struct Opponent {
    UserInfo profile;
    TeamCards team;
    MyRankInfo figures;
};

// Readers of replies, which are outside input: each gives nothing for a malformed one and never throws.

/// Also nothing for an opponent without a device identifier.
std::optional<Opponent> ReadOpponent(const std::string& reply);
std::optional<UserTeamInfos> ReadTeam(const std::string& text);
/// Also null when the rank, the score or the wins are missing.
RankPtr ReadRankEntry(const std::string& text);

}  // namespace quorix
