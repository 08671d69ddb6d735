/*
 * Turns server replies into the arena and ranking records. A reply is read in two stages, first
 * the outer record and then the records that it carries as text, and a failure at either stage
 * gives an empty result. Win and loss counts arrive as text and become a total and a rate in
 * MyRankInfo.
 */
#include "data/player/arena_records.h"

#include <algorithm>

#include "data/player/saturate.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/json/json.h"

namespace quorix {
namespace {

// "12" gives 12, while "abc" and "-3" both give 0, so the sums and the rate never see a negative
// count.
int MatchCount(const std::string& text) {
    return std::max(TryParseInt(text).value_or(0), 0);
}

}  // namespace

TeamCards UserTeamInfos::Slots() const {
    TeamCards slots;
    // The list may be shorter or longer than the team: missing entries stay null and surplus ones
    // are ignored.
    for (size_t slot = 0; slot < std::min(slots.size(), TeamData.size()); ++slot) {
        const CardPtr& card = TeamData[slot];
        if (card && card->MID != 0) slots[slot] = card;
    }
    return slots;
}

UserTeamAllInfos::UserTeamAllInfos(std::string teamInfos, std::string userInfo)
    : TeamData(std::move(teamInfos)), UserData(std::move(userInfo)) {
    // Logs the member, because the parameter has been moved from by now.
    Log::Info("拉取匹配玩家组队阵容数据信息 数据保存 {}", TeamData);
}

// Members are initialised in the order of their declaration, so `amount` may read loseTimes and
// winTimes, which are already filled. Moving `amount` above them in the struct would break that.
MyRankInfo::MyRankInfo(std::string rankText, std::string scoreText, std::string wins, std::string losses)
    : rank(std::move(rankText)),
      score(std::move(scoreText)),
      loseTimes(std::move(losses)),
      winTimes(std::move(wins)),
      amount(SaturatingSum(MatchCount(loseTimes), MatchCount(winTimes))) {
    // The product is taken in 64 bits, since a large count times 100 can overflow an int. The
    // division rounds down: 1 win and 2 losses give 100 / 3 = 33. Without matches the rate stays
    // 0.
    if (amount > 0) winRate = static_cast<int>(std::int64_t{MatchCount(winTimes)} * 100 / amount);
}

RankInfos::RankInfos(std::optional<UserTeamInfos> team, UserInfo profile,
                     std::optional<AreanTeamInfos> rivalTeam, MyRankInfo figures, std::string cardId)
    : SelfInfoInstance(std::move(profile)),
      UserTeamInfosInstance(std::move(team)),
      RankInfoInstance(std::move(figures)),
      UserCardID(std::move(cardId)),
      RivalTeamInfosInstance(std::move(rivalTeam)) {}

std::optional<Opponent> ReadOpponent(const std::string& reply) {
    const auto sent = json::TryFromJson<AreanUserInfos>(reply);
    if (!sent) return std::nullopt;
    const auto profile = json::TryFromJson<UserInfo>(sent->UserData);
    const auto team = ReadTeam(sent->TeamData);
    if (!profile || !team || profile->deviceID.empty()) return std::nullopt;
    return Opponent{*profile, team->Slots(),
                    MyRankInfo(sent->rank, sent->score, sent->wincnt, sent->losecnt)};
}

std::optional<UserTeamInfos> ReadTeam(const std::string& text) {
    return json::TryFromJson<UserTeamInfos>(text);
}

RankPtr ReadRankEntry(const std::string& text) {
    const auto sent = json::TryFromJson<UserTeamAllInfos>(text);
    // The losses are not required: a missing count is taken as 0 by MyRankInfo.
    if (!sent || sent->rank.empty() || sent->score.empty() || sent->wincnt.empty()) return nullptr;
    const auto profile = json::TryFromJson<UserInfo>(sent->UserData);
    if (!profile) return nullptr;
    // The team text is not read, so both teams stay empty; MID becomes the entry's UserCardID.
    return std::make_shared<RankInfos>(std::nullopt, *profile, std::nullopt,
                                       MyRankInfo(sent->rank, sent->score, sent->wincnt, sent->losecnt),
                                       sent->MID);
}

}  // namespace quorix
