/*
 * Tests what happens just after a login, when the network's date is stamped into the profile, the
 * daily arena count may be reset and the shop period starts to count. The test server's clock is
 * moved by hand, and the date request can be made to fail while the game server still answers.
 * LoadPlayer stops before the stamping, SignInAndStamp after it.
 */
#include <gmock/gmock.h>

#include "data/rules/game_data.h"
#include "framework/settings.h"
#include "net/load_local_server_data.h"
#include "net/shop_signals.h"
#include "net/time_monitor.h"
#include "support/game/game_driver.h"

namespace quorix {
namespace {

constexpr int kMinute = 60;
constexpr int kDay = 24 * 60 * kMinute;

class LoginStamps : public testing::Test {
protected:
    /// Stops at the start screen, before any screen has had a say.
    void LoadPlayer() {
        game.Quit();
        game.Boot();
        LoadLocalServerData::Instance().ConfirmRequestService();
        game.RunUntil([] { return GameData::IsIntoGame.load(); });
    }

    void SignInAndStamp(const std::optional<Account>& account = {}) {
        // Quits before writing the account, so that nothing the running game still saves can
        // overwrite it.
        game.Quit();
        if (account) account->WriteTo(game.server, game.device.identifier);
        LoadPlayer();
        game.RunUntil([] { return GameData::startRefreshShopTimer; });
    }

    // Only the web address is spoiled: dates can no longer be fetched, but records are still read
    // and written.
    void BreakTheClock() { settings::webAddress.Set(game.server.WebUrl() + "missing"); }

    static Account WithArenaMatches(const char* resetMark = "1") {
        Account account;
        account.profile.arenaTimes = 7;
        account.profile.EvReset = resetMark;
        return account;
    }

    const DateTime start = DateTime::FromUnixSeconds(TestServer::kStartTime);
    GameDriver game;
};

TEST_F(LoginStamps, TheFirstLoginDatesTheProfileByTheNetwork) {
    SignInAndStamp();
    const UserInfo profile = game.Stored().profile;
    EXPECT_FALSE(profile.firstIsLogin);
    EXPECT_EQ(profile.CreateDate, start);
    EXPECT_EQ(profile.LoginDate, start);
    EXPECT_EQ(profile.shopRefreshStartTime, start);
    EXPECT_EQ(profile.UserFpsType, AllEnum::FpsType::High);
    EXPECT_EQ(GameData::loseSeconds, 0);
    EXPECT_EQ(game.Stored("IsNew"), "1");
}

// A minute later is the same day and keeps the 7 matches; a day later resets them. The third login
// is also on a later day, yet keeps them because its reset mark is "0".
TEST_F(LoginStamps, OnlyANewDayResetsTheArenaCount) {
    game.server.AdvanceClock(kMinute);
    SignInAndStamp(WithArenaMatches());
    EXPECT_EQ(game.Stored().profile.arenaTimes, 7);
    EXPECT_EQ(game.Stored().profile.LoginDate, start.AddSeconds(kMinute));

    game.server.AdvanceClock(kDay);
    SignInAndStamp();
    EXPECT_EQ(game.Stored().profile.arenaTimes, 0);
    SignInAndStamp(WithArenaMatches("0"));
    EXPECT_EQ(game.Stored().profile.arenaTimes, 7);
}

// A failed request must not pass for some default date, which would differ from the stored day and
// reset the arena count.
TEST_F(LoginStamps, AMissingNetworkDateIsNeitherStoredNorANewDay) {
    BreakTheClock();
    SignInAndStamp(WithArenaMatches());
    EXPECT_EQ(game.Stored().profile.arenaTimes, 7);
    EXPECT_EQ(game.Stored().profile.LoginDate, start);

    // Set by hand to a known value, to show that a failed update leaves it alone and a later
    // successful one replaces it.
    GameData::curNetworkTime = start;
    TimeMonitor::Instance().UpdateNetworkTime();
    game.Step();
    EXPECT_EQ(GameData::curNetworkTime, start);

    settings::webAddress.Set(game.server.WebUrl());
    game.server.AdvanceClock(kMinute);
    TimeMonitor::Instance().UpdateNetworkTime();
    game.Step();
    EXPECT_EQ(GameData::curNetworkTime, start.AddSeconds(kMinute));
}

TEST_F(LoginStamps, ANewPlayerIsMarkedEvenWithoutANetworkDate) {
    BreakTheClock();
    SignInAndStamp();
    EXPECT_EQ(game.Stored("IsNew"), "1");
    EXPECT_GT(game.Stored().profile.CreateDate, DateTime::UnixEpoch());
}

TEST_F(LoginStamps, QuittingBeforeTheFirstStampStillMarksThePlayer) {
    LoadPlayer();
    ASSERT_TRUE(SaveData::Profile().firstIsLogin);
    game.Quit();
    EXPECT_EQ(game.Stored("IsNew"), "1");
}

// Both lost writes are made good by repeating: after 5 seconds the mark is still missing, and 2
// seconds later it is there.
TEST_F(LoginStamps, ALostNewPlayerMarkIsSavedAgain) {
    game.server.Break(Fault::DropBefore, Writes("IsNew"), 2);
    SignInAndStamp();
    game.Run(5);
    EXPECT_EQ(game.Stored("IsNew"), std::nullopt);
    game.Run(2);
    EXPECT_EQ(game.Stored("IsNew"), "1");
}

TEST_F(LoginStamps, TheShopPeriodCountsOnFromTheLoginAndStopsAtTheHour) {
    // Two seconds short of the hour, at 3598. Running 1.5 seconds gives 3599, and 2 more end at
    // 3600 instead of going on.
    game.server.AdvanceClock(60 * kMinute - 2);
    SignInAndStamp(Account());
    game.Run(1.5f);
    EXPECT_EQ(GameData::loseSeconds, 3599);
    EXPECT_FALSE(ShopSignals::startReset);
    game.Run(2);
    EXPECT_EQ(GameData::loseSeconds, 3600);
    EXPECT_TRUE(ShopSignals::startReset);

    // 3598 + 602 = 4200: the login takes the whole time since the period began, even beyond the
    // hour, but the count does not go on from there.
    game.server.AdvanceClock(10 * kMinute + 2);
    SignInAndStamp();
    game.Run(2);
    EXPECT_EQ(GameData::loseSeconds, 4200);
}

}  // namespace
}  // namespace quorix
