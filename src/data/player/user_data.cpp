/*
 * Converts the profile between its stored texts and the values used in play, and repairs it on the
 * way in. After parsing, dates and volumes are read from their text twins, the guest name rule is
 * applied, and repeated cards are cleared from the teams. Before a save the twins are written
 * again from the values, which are not part of the record themselves.
 */
#include "data/player/user_data.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "framework/serialization/assets_path.h"
#include "net/client/save_keys.h"
#include "net/client/signals.h"

namespace quorix {
namespace {

struct VolumeTwins {
    float UserInfo::*value;
    std::string UserInfo::*text;
};

constexpr std::array<VolumeTwins, 4> kVolumes{{
    {&UserInfo::audioSliderValue, &UserInfo::audioSliderStr},
    {&UserInfo::audioSliderLastValue, &UserInfo::audioSliderLastStr},
    {&UserInfo::musicSliderValue, &UserInfo::musicSliderStr},
    {&UserInfo::musicSliderLastValue, &UserInfo::musicSliderLastStr},
}};

/// A text that is no date leaves the date as it is.
void ReadDate(const std::string& text, DateTime& date) {
    date = DateTime::TryParse(text).value_or(date);
}

}  // namespace

UserData::UserData() : RecordStore(save_key::kProfile, "UserInfo", AssetsPath::PersPath::USER_DATA) {}

UserInfo& UserData::ReadRemoteServerInfos(const std::string& text, const KeyReply& nickNameMark) {
    // Parse runs before UpdateInfos, so a text that fails to parse leaves the held profile alone.
    // When the player's record is held already, the text is not even parsed and cannot throw.
    if (!HoldsPlayersRecord()) UpdateInfos(Parse(text));
    DearDataLastGetData(Held(), nickNameMark);
    return *Held();
}

UserInfo& UserData::ReadRemoteServerInfos(const std::string& text) {
    return ReadRemoteServerInfos(text, FetchNickNameMark(PlayerSignals::deviceOnlyLogo));
}

void UserData::DearDataLastGetData(UserInfo* userInfo, const KeyReply& nickNameMark) {
    if (!userInfo) return;
    // The values must be read from their twins first: ConfirmNickName may save, and a save
    // rewrites the twins from the values, so dates not read yet would replace the stored ones.
    AfterLoad(*userInfo);
    ConfirmNickName(*userInfo, nickNameMark);
    ConfirmUserTeamInfos();
}

void UserData::AfterLoad(UserInfo& userInfo) {
    if (userInfo.CreateDateStr.empty()) Log::Info("数据为空：userInfo.CreateDateStr  ");
    if (userInfo.LoginDateStr.empty()) Log::Info("数据为空：userInfo.LoginDateStr  ");
    ReadDate(userInfo.CreateDateStr, userInfo.CreateDate);
    ReadDate(userInfo.LoginDateStr, userInfo.LoginDate);
    ReadDate(userInfo.shopRefreshTime, userInfo.shopRefreshStartTime);
    Log::Info("获取 商城刷新时间：{}  {}", userInfo.shopRefreshStartTime.ToString(),
              userInfo.shopRefreshTime);

    for (const VolumeTwins& twins : kVolumes) {
        const std::optional<float> volume = TryParseFloat(userInfo.*twins.text);
        // 1.7 becomes 1 and -0.2 becomes 0; a text that is no finite number leaves the value as it
        // is.
        if (volume && std::isfinite(*volume)) userInfo.*twins.value = Clamp01(*volume);
    }
}

std::vector<int> UserData::NamedCards(const UserInfo& userInfo) const {
    // Empty slots go along as 0, which blocks no identifier, as GetNewIndex starts at 1.
    return {userInfo.userMonsterCardTeamInfos.begin(), userInfo.userMonsterCardTeamInfos.end()};
}

void UserData::DearDataBeforeSaveData(UserInfo* userInfo) {
    if (!userInfo) return;
    userInfo->CreateDateStr = userInfo->CreateDate.ToString();
    userInfo->LoginDateStr = userInfo->LoginDate.ToString();
    userInfo->shopRefreshTime = userInfo->shopRefreshStartTime.ToString();
    Log::Info("保存 商城刷新时间2：{0}  {0}", userInfo->shopRefreshTime);
    // fmt writes the shortest text that reads back as the same float, so nothing is lost between
    // runs.
    for (const VolumeTwins& twins : kVolumes)
        userInfo->*twins.text = fmt::format("{}", userInfo->*twins.value);
}

void UserData::ConfirmNickName(UserInfo& userInfo, const KeyReply& nickNameMark) {
    ApplyGuestNameRule(userInfo.NickName, nickNameMark);
    if (nickNameMark.IsAnswered()) SaveRemoteServerInfos(false);
}

void UserData::ConfirmUserTeamInfos() {
    for (int teamIndex = 0; teamIndex < ConstData::teamMaxNum; ++teamIndex) {
        const auto team = GetInfo().Team(teamIndex);
        for (auto slot = team.begin(); slot != team.end(); ++slot) {
            // Only the slots before this one are searched, so the first copy stays: 4, 7, 4, 0, 7,
            // 9 becomes 4, 7, 0, 0, 0, 9. A card may still be in several teams.
            if (*slot > 0 && std::find(team.begin(), slot, *slot) != slot) *slot = 0;
        }
    }
}

std::string UserData::GetFilePath() const {
    return AssetsPath::PersPath::USER_DATA() + "/" + fileName + ".bytes";
}

}  // namespace quorix
