/*
 * Drives the login panel through its two ways in, WeChat and guest, while each test controls the
 * server's faults and the network. The recording host stands in for the phone: a test sees the
 * login request go out and then plays the token back itself. ChooseWechat therefore has to come
 * before Authorise.
 */
#include "engine/platform/phone_host.h"
#include "engine/platform/preferences.h"
#include "framework/my_tool.h"
#include "shell/road_test.h"

namespace quorix {
namespace {

// Call only notes the method name and sends nothing back, so a WeChat login stays pending until
// Authorise delivers the token.
class RecordingHost : public PhoneHost {
public:
    void Call(const std::string& method) override { calls.push_back(method); }
    ApplicationContext GetApplicationContext() override { return {}; }
    bool HasPermission(const std::string&) override { return true; }
    void RequestPermission(const std::string&) override {}

    std::vector<std::string> calls;
};

class Login : public RoadTest {
protected:
    /// Presses the WeChat button before the automatic guest login has gone ahead.
    void ChooseWechat() {
        game.device.platform = PlatformKind::Android;
        RunThroughVersionCheck();
        game.Step();
        game.Snapshot("login_phone");
        game.PressText("微信登录");
        game.Run(2);
    }

    void Authorise() { host.SendMessage("LoginPanel", "GetTokenFromJava", "token"); }

    RecordingHost& host = PhoneHost::Install<RecordingHost>();
};

TEST_F(Login, WechatWaitsForTheHostsTokenAndSignsInOnce) {
    ChooseWechat();
    EXPECT_THAT(host.calls, testing::ElementsAre("WXLogin"));
    EXPECT_THAT(game.server.Calls(), testing::IsEmpty());

    Authorise();
    game.RunUntilShown("LoadingPanel");
    // This second token arrives while the first sign-in is still loading. It does cause another
    // WeiChatLogin call, hence the 2 below, but the IsNew field is read once, so the account is
    // entered once.
    Authorise();
    game.RunUntilShown("StartPanel");
    game.Run(1);
    EXPECT_FALSE(game.IsShown("LoadingPanel") || game.IsShown("LoginPanel"));
    EXPECT_EQ(game.server.Calls({"WeiChatLogin"}).size(), 2u);
    EXPECT_EQ(game.server.Calls(Reads("IsNew")).size(), 1u);
    EXPECT_EQ(Preferences::GetInt("LoginType"), 1);
}

TEST_F(Login, ARefusedTokenLeavesTheGuestButtonToTry) {
    ChooseWechat();
    game.server.Break(Fault::Refuse, {"WeiChatLogin"});
    Authorise();
    game.Run(2);
    EXPECT_THAT(game.server.Calls(Reads()), testing::IsEmpty());

    game.PressText("游客登录");
    game.RunUntilShown("StartPanel");
}

TEST_F(Login, TheGuestLoginWaitsUntilTheServerIsReady) {
    // The bootstrap opens no channel while it finds no network.
    game.device.online = false;
    game.Launch();
    game.Find("LogoSceneManger")->SetActive(false);
    // Online just while the panel opens and offline again before a frame runs, so the panel is up
    // but its login has to wait. In EndsWithoutANetwork the panel opens offline and ends in the
    // dialog instead.
    game.device.online = true;
    MyTool::OpenUIPanel("LoginPanel");
    game.device.online = false;
    game.Run(3);
    EXPECT_TRUE(game.IsShown("LoginPanel"));
    EXPECT_FALSE(game.IsShown("LoadingPanel"));

    game.device.online = true;
    game.RunUntilShown("StartPanel");
}

TEST_F(Login, EndsWithoutANetwork) {
    game.Boot();
    game.device.online = false;
    MyTool::OpenUIPanel("LoginPanel");
    ExpectDeadEnd(kNetworkFailure);
}

}  // namespace
}  // namespace quorix
