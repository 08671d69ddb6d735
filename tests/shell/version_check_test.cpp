/*
 * Publishes version documents on the test server, starts the game and checks which panel the
 * version check ends in: login, update or a dialog that can only quit. The document has to be in
 * place before the launch, so Publish sets it first and then restarts the game, which also lets
 * one test try several documents in a row. The later tests move the web address or the trusted
 * certificates instead of the text.
 */
#include "engine/platform/setting.h"
#include "framework/settings.h"
#include "shell/road_test.h"
#include "shell/version_msg.h"
#include "support/web_site.h"

namespace quorix {
namespace {

using testing::ElementsAre;

TEST(Versions, CompareByNumberAndOnlyAsFarAsTheTargetGoes) {
    struct Case {
        const char *target, *own;
        bool newer;
    };
    // Parts compare as numbers, so 10 beats 9. A target that runs out while equal is not newer, as
    // with 1.0 against 1.0.9, and a part missing from the own version weighs like 0: 1.0.1 is
    // newer than 1.0, but 1.0.0 is not.
    for (const Case& versions :
         {Case{"1.0.10", "1.0.9", true}, Case{"1.1", "1.0.9", true}, Case{"1.0", "1.0.9", false},
          Case{"1.0.1", "1.0", true}, Case{"1.0.0", "1.0", false}, Case{"0.9.9", "1.0.0", false}}) {
        EXPECT_EQ(IsNewerVersion(versions.target, versions.own), versions.newer)
            << versions.target << " against " << versions.own;
    }
}

// Within the raw literal, \n stays a backslash and an n, which JSON then reads as a line break.
// The last source is a file address, which the game must not open.
std::string UpdateDocument(const std::string& version) {
    return R"({"Version": ")" + version + R"(",
        "Introduce": "1. 新增十二种怪兽与第六章关卡\n2. 竞技场匹配更快了\n3. 修复了自动战斗结束后掉落显示不全的问题",
        "originList": [{"Name": "官方网站", "Url": "https://downloads.test/quorix"},
                       {"Name": "备用下载", "Url": "https://mirror.test/quorix"},
                       {"Name": "本地文件", "Url": "file:///etc/passwd"}]})";
}

class VersionCheck : public RoadTest {
protected:
    void Publish(const std::string& document) {
        game.server.SetVersionDocument(document);
        RunThroughVersionCheck();
    }
};

TEST_F(VersionCheck, MaintenanceStopsAReleaseBuildButNotATestBuild) {
    Publish(
        R"({"NeedMaintain": true, "MaintainTip": "服务器维护中，预计18:00开放", "Version": "1.0.0_Optional"})");
    game.Run(0.5f);
    game.Snapshot("maintenance");
    ExpectDeadEnd("服务器维护中，预计18:00开放");

    // The maintenance document is still published and only the build flag changes. The RoadTest
    // constructor sets the flag back to false for the next test.
    ConstData::IsTest = true;
    RunThroughVersionCheck();
    EXPECT_TRUE(game.IsShown("LoginPanel"));
}

TEST_F(VersionCheck, AnOptionalUpdateOffersItsSourcesAndClosesIntoTheLogin) {
    Publish(UpdateDocument("99.1_Optional"));
    game.Run(0.5f);
    EXPECT_TRUE(game.Sees("最新版本: 99.1"));
    EXPECT_TRUE(game.Sees("竞技场匹配更快了"));
    game.Snapshot("update");

    // The file source is pressed between the two web sources, yet the list below holds just those
    // two, in the order pressed.
    for (const char* source : {"备用下载", "本地文件", "官方网站"}) game.PressText(source);
    EXPECT_THAT(game.device.openedUrls,
                ElementsAre("https://mirror.test/quorix", "https://downloads.test/quorix"));

    game.Press("VersionPanel/Close");
    EXPECT_FALSE(game.IsShown("VersionPanel"));
    game.RunUntilShown("StartPanel");
}

TEST_F(VersionCheck, AMandatoryUpdateCannotBePassed) {
    // The suffix goes on after Must and still counts as mandatory.
    Publish(UpdateDocument("99.1_Must_Now"));
    game.Run(5);
    EXPECT_TRUE(game.Sees("官方网站"));
    EXPECT_FALSE(game.CanPress("VersionPanel/Close"));
    EXPECT_THAT(game.server.Calls(), testing::IsEmpty());
}

TEST_F(VersionCheck, TheSameVersionIsNoUpdateEvenWhenMandatory) {
    Publish(UpdateDocument(Application::Version() + "_Must"));
    EXPECT_TRUE(game.IsShown("LoginPanel"));
}

TEST_F(VersionCheck, AnUnreadableDocumentEndsLikeANetworkFailure) {
    // In turn: no JSON, no version, a version that is not a string, a part that is not a number,
    // no suffix, and a suffix without a number.
    for (const char* document : {"<html>", "{}", R"({"Version": 2})", R"({"Version": "2.x_Must"})",
                                 R"({"Version": "2.0"})", R"({"Version": "_Must"})"}) {
        SCOPED_TRACE(document);
        Publish(document);
        ExpectDeadEnd(kNetworkFailure);
    }
}

TEST_F(VersionCheck, EndsWithoutANetworkWithoutTheDocumentAndWithoutItsHost) {
    game.device.online = false;
    RunThroughVersionCheck();
    ExpectDeadEnd(kNetworkFailure);
    game.Quit();

    game.device.online = true;
    // First a running server that lacks the document, then a local port where no server is
    // expected.
    for (const std::string& address :
         {game.server.WebUrl() + "elsewhere", std::string("http://127.0.0.1:1")}) {
        settings::webAddress.Set(address);
        RunThroughVersionCheck();
        ExpectDeadEnd(kNetworkFailure);
    }
}

TEST_F(VersionCheck, ADocumentOverHttpsCountsOnlyFromATrustedHost) {
    const Certificate certificate;
    const Site site(&certificate, {{"/Version/QuorixVersion.txt", UpdateDocument("99.1_Must")}});
    settings::webAddress.Set(site.Url("/"));
    RunThroughVersionCheck();
    ExpectDeadEnd(kNetworkFailure);

    const auto authorities = std::ranges::find(AllSettings(), "ca-file", &SettingEntry::name);
    // A reference to the setting's own string, so the assignment below changes what the next
    // launch uses.
    std::string& caFile = *std::get<std::string*>(authorities->value);
    caFile = certificate.file;
    RunThroughVersionCheck();
    // Cleared before the check, because the setting outlives this fixture and would reach later
    // tests.
    caFile.clear();
    EXPECT_TRUE(game.IsShown("VersionPanel"));
}

}  // namespace
}  // namespace quorix
