/// The player's profile. Dates and volumes are stored through text twins, which the profile store keeps.
#pragma once

#include <array>
#include <span>
#include <string>

#include "engine/json/record.h"
#include "framework/all_enum.h"
#include "framework/const_data.h"
#include "framework/time/date_time.h"

namespace quorix {

struct UserInfo {
    static constexpr int kTeamSize = ConstData::teamMonCardMaxNum;

    std::string NickName;
    AllEnum::LanuageType Language = AllEnum::LanuageType::Chinese;
    DateTime CreateDate;
    std::string CreateDateStr;
    DateTime LoginDate;
    std::string LoginDateStr;
    std::string GameVersion;
    std::string UserOrigin;
    std::string deviceID;
    bool firstIsLogin = true;
    /// The card identifiers of the three teams, one team after the other; 0 is an empty slot.
    std::array<int, ConstData::teamMaxNum * kTeamSize> userMonsterCardTeamInfos{};
    int LastLevel = 1;     ///< the stage chosen in the hall
    int HighestLevel = 1;  ///< the highest stage unlocked, which also caps the cards' levels
    DateTime shopRefreshStartTime;
    std::string shopRefreshTime;
    DateTime adCreatTime;
    std::string adCreatTimeStr;
    int sortIndex = 0;
    bool audioSwitchState = true;
    float audioSliderValue = 1;
    std::string audioSliderStr = "1";
    float audioSliderLastValue = 1;
    std::string audioSliderLastStr = "1";
    bool musicSwitchState = true;
    float musicSliderValue = 1;
    std::string musicSliderStr = "1";
    float musicSliderLastValue = 1;
    std::string musicSliderLastStr = "1";
    AllEnum::FpsType UserFpsType = AllEnum::FpsType::Low;
    int userCardCount = ConstData::userCardDefaultCount;  ///< read it through GetUserCardCount
    std::string cardPageInfos = "0";
    int arenaTimes = 0;
    std::string EvReset = "1";

    QUORIX_RECORD(UserInfo, NickName, Language, CreateDateStr, LoginDateStr, GameVersion, UserOrigin,
                  deviceID, firstIsLogin, userMonsterCardTeamInfos, LastLevel, HighestLevel, shopRefreshTime,
                  sortIndex, audioSwitchState, audioSliderStr, audioSliderLastStr, musicSwitchState,
                  musicSliderStr, musicSliderLastStr, UserFpsType, userCardCount, cardPageInfos, arenaTimes,
                  EvReset)

    const std::string& UID() const { return deviceID; }

    /// The card capacity. A stored value outside 50 to 999 is corrected.
    int GetUserCardCount();
    void SetUserCardCount(int capacity);

    /// The six slots of team 0, 1 or 2. Throws for any other.
    std::span<int, kTeamSize> Team(int teamIndex);
};

}  // namespace quorix
