/*
 * Stamps the profile in two halves that lie frames apart: a request for the network date, and a
 * finish once it has arrived. After the load, OnUpdate lets GetLoginGameData start the first-login
 * or the each-login request, each at most once, and passes the date to the matching finish. Both
 * finishes change the shared profile, save it and raise startRefreshShopTimer after loseSeconds
 * has been dealt with.
 */
#include "net/user_data_manager.h"

#include "data/rules/game_data.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "net/client/save_keys.h"

namespace quorix {
namespace {

constexpr char kDailyResetOn[] = "1";
constexpr char kDailyResetOff[] = "0";

void ResetArenaCount(UserInfo& profile) {
    profile.EvReset = kDailyResetOn;
    profile.arenaTimes = 0;
}

}  // namespace

QUORIX_COMPONENT(UserDataManager);

UserInfo& UserDataManager::GetUserInfo() {
    return SaveData::Profile();
}

void UserDataManager::OnUpdate() {
    // Before the load a stamp would go on a default profile, and mark a device as known that has no records.
    if (BootstrapSignals::serverInitIsSuccess && GameData::IsIntoGame) GetLoginGameData();
    if (const auto date = userDataThread_FirstLogin.Take()) FinishFirstLogin(*date);
    if (const auto date = userDataThread_EachLogin.Take()) FinishEachLogin(*date);
}

void UserDataManager::GetLoginGameData() {
    // Nothing is marked as started, so the next frame tries again.
    if (!MyTool::IsNetworkReachability()) return;
    const bool firstIsLogin = GetUserInfo().firstIsLogin;
    // The profile's flag stays true until the date arrives; startFirstLogin keeps the frames in
    // between from starting another request.
    if (firstIsLogin && startFirstLogin) {
        FirstLoginInit();
        startFirstLogin = false;
    } else if (!firstIsLogin && !getIsGetLoginGameData) {
        getIsGetLoginGameData = true;
        EachLoginInit();
    }
}

// These settings are not saved here; they go out with the stamp in FinishFirstLogin.
void UserDataManager::FirstLoginInit() {
    UserInfo& profile = GetUserInfo();
    profile.UserFpsType = AllEnum::FpsType::High;
    profile.GameVersion = Application::Version();
    profile.Language = AllEnum::LanuageType::Chinese;
    userDataThread_FirstLogin.Fetch();
}

void UserDataManager::FinishFirstLogin(DateTime networkDate) {
    // This stamp cannot be left out: until it is saved, every sign-in creates the player anew.
    const DateTime now = networkDate == DateTime::MinValue() ? MyTool::GetLocalTime() : networkDate;
    // firstIsLogin turns false on the next lines, and without this the following frame would start
    // the stamp of a returning player as well.
    getIsGetLoginGameData = true;
    UserInfo& profile = GetUserInfo();
    profile.firstIsLogin = false;
    profile.CreateDate = profile.LoginDate = profile.shopRefreshStartTime = now;
    // The text is what FinishEachLogin parses at later logins to find the start of the period.
    profile.shopRefreshTime = now.ToString();
    ResetArenaCount(profile);
    GameData::loseSeconds = 0;
    GameData::startRefreshShopTimer = true;
    GameData::curNetworkTime = now;

    // SignIn::CreateOrLoad compares the mark with this very text, so the two must change together.
    GameData::SetUserInfo(GameData::deviceOnlyLogo, save_key::kIsNew, "1", /*tipIs=*/false);
    GameData::SaveUserData(/*tipIs=*/false);
    Log::Info("First Login Init Shop Refresh Time: {}  TimeString: {}", now.ToString(),
              profile.shopRefreshTime);
}

void UserDataManager::EachLoginInit() {
    GetUserInfo().GameVersion = Application::Version();
    userDataThread_EachLogin.Fetch();
}

void UserDataManager::FinishEachLogin(DateTime networkDate) {
    UserInfo& profile = GetUserInfo();
    if (networkDate != DateTime::MinValue()) {
        // Compared before LoginDate is overwritten, or no day would ever be new. Without a network
        // date the old LoginDate stays and nothing is reset.
        const bool isNewDay = !MyTool::IsSameDay(networkDate, profile.LoginDate);
        // Any value but 0 allows the reset, an empty one included.
        if (isNewDay && profile.EvReset != kDailyResetOff) ResetArenaCount(profile);
        profile.LoginDate = networkDate;
    }

    if (const auto periodStart = DateTime::TryParse(profile.shopRefreshTime)) {
        profile.shopRefreshStartTime = *periodStart;
        GameData::loseSeconds = MyTool::GetSeconds(*periodStart, profile.LoginDate);
        Log::Info("Nomal Login Init Shop Refresh Time: {}    TimeString: {}", periodStart->ToString(),
                  profile.shopRefreshTime);
    } else {
        Log::Info("Data is empty: shopRefreshTime  {}", profile.shopRefreshTime);
    }
    GameData::SaveUserData(/*tipIs=*/false);
    GameData::startRefreshShopTimer = true;
}

// A player who leaves before the date has come is stamped with the local time, which MinValue
// selects.
void UserDataManager::OnQuit() {
    if (GameData::IsIntoGame && GetUserInfo().firstIsLogin) FinishFirstLogin(DateTime::MinValue());
}

void UserDataManager::OnDestroy() {
    if (userDataThread_FirstLogin.IsPending()) Log::Info("Close Thread: userDataThread_FirstLogin");
    if (userDataThread_EachLogin.IsPending()) Log::Info("Close Thread: userDataThread_EachLogin");
    userDataThread_FirstLogin.Abort();
    userDataThread_EachLogin.Abort();
}

}  // namespace quorix
