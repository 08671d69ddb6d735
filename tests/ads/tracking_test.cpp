/*
 * Checks when the install tracker starts and how refused permissions are asked for again. Each
 * test installs a recording implementation of a platform interface, drives the program and
 * compares the recorded calls. The default implementation is put back at the end, because the
 * installed one is shared by the whole process.
 */
#include "ads/tracking.h"

#include <gmock/gmock.h>

#include <set>

#include "ads/android_permission_msg.h"
#include "ads/sdk_const_define.h"
#include "engine/platform/install_tracker.h"
#include "support/game/game_driver.h"

namespace quorix {
namespace {

using testing::ElementsAre;

// Keeps both kinds of call in one list, so a test can check their order as well as their number.
class RecordingTracker : public InstallTracker {
public:
    void Start(ApplicationContext, const std::string& appKey, const std::string& channelId) override {
        calls.push_back(appKey + ' ' + channelId);
    }
    void SetDebugMode(bool on) override { calls.emplace_back(on ? "debug" : "quiet"); }

    std::vector<std::string> calls;
};

// Requests are only recorded and grant nothing; a test plays the user's consent by inserting into
// granted.
class AskingHost : public PhoneHost {
public:
    void Call(const std::string&) override {}
    ApplicationContext GetApplicationContext() override { return {}; }
    bool HasPermission(const std::string& permission) override { return granted.contains(permission); }
    void RequestPermission(const std::string& permission) override { asked.push_back(permission); }

    std::set<std::string> granted;
    std::vector<std::string> asked;
};

// The desktop run comes first and leaves the list empty, so the exact list after the restart also
// proves that Android starts the tracker once.
TEST(InstallTracking, StartsOnceOnAPhoneAndNeverOnTheDesktop) {
    const auto& tracker = InstallTracker::Install<RecordingTracker>();
    GameDriver game;
    game.SignIn(Account());
    EXPECT_THAT(tracker.calls, testing::IsEmpty());

    game.device.platform = PlatformKind::Android;
    game.Restart();
    EXPECT_THAT(tracker.calls,
                ElementsAre(SdkConstDefine::APPKEY + ' ' + SdkConstDefine::CHANNELID, "quiet"));
    InstallTracker::InstallDefault();
}

TEST(Permissions, ARefusedOneIsAskedForAgainUntilItIsGranted) {
    auto& host = PhoneHost::Install<AskingHost>();
    UiDriver ui;
    host.granted = {"storage"};
    AndroidPermissionMsg::permissionList = {"camera", "storage", "location"};

    // Storage is already granted and is skipped. Camera is granted before the three-second run, in
    // which only location is asked for again. Location is granted next, so the last five seconds
    // add no request.
    AndroidPermissionMsg::Get("camera", 2);
    EXPECT_THAT(host.asked, ElementsAre("camera", "location"));
    host.granted.insert("camera");
    ui.Run(3);
    host.granted.insert("location");
    ui.Run(5);
    EXPECT_THAT(host.asked, ElementsAre("camera", "location", "location"));
    PhoneHost::InstallDefault();
}

}  // namespace
}  // namespace quorix
