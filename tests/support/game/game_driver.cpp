/*
 * Connects the game to a test server, a fake device and an HTTP client that finishes at once, then
 * plays it through the user interface. The constructor only installs these; Launch, Boot or SignIn
 * starts the game. Each step first waits for the worker threads, which ties their real time to the
 * manual clock. Methods that read stored data also wait for pending saves, unless the server is
 * holding a call.
 */
#include "support/game/game_driver.h"

#include <utility>

#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/platform/application.h"
#include "engine/platform/http.h"
#include "engine/scene/world.h"
#include "framework/my_tool.h"
#include "framework/settings.h"
#include "framework/tools/bool_prefs.h"
#include "net/client/deadline.h"
#include "net/client/save_queue.h"
#include "net/load_local_server_data.h"

namespace quorix {
namespace {

/// Real seconds, only ever reached by a test that is failing.
constexpr double kPatience = 120;
/// How often a wait for the workers looks whether the server is holding one of them.
constexpr double kLookInterval = 0.001;
constexpr float kReadRetrySeconds = 0.001f;
constexpr float kFastForwardFrame = 0.25f;
constexpr char kGuideKey[] = "HallGuide";
constexpr float kGuideFadeSeconds = 0.3f;

/// The real HTTP client, but a transfer is over as soon as it starts: the manual clock would outrun it.
class PromptHttp : public Http {
public:
    HttpResponse Send(const HttpRequest& request) override { return real_->Send(request); }
    std::unique_ptr<HttpTransfer> Start(const HttpRequest& request) override {
        // The request is sent and answered inside this call, so the transfer that is handed out
        // already holds its response.
        return std::make_unique<Finished>(Send(request));
    }

private:
    class Finished : public HttpTransfer {
    public:
        explicit Finished(HttpResponse response) : response_(std::move(response)) {}
        bool IsDone() override { return true; }
        const HttpResponse& Response() const override { return response_; }

    private:
        HttpResponse response_;
    };

    std::unique_ptr<Http> real_ = Http::CreateDefault();
};

}  // namespace

bool TestDevice::LaunchBrowser(const std::string& url) {
    // Keeps the address for the test to look at and reports success, without opening a browser.
    openedUrls.push_back(url);
    return true;
}

GameDriver::GameDriver(Rivals rivals)
    : server({.rivalsFile = rivals == Rivals::Practice ? Resources::FullPath(server::kRivalsAsset) : "",
              .acceptWeChatLogins = true}),
      device(Device::Install<TestDevice>()) {
    Http::Install<PromptHttp>();
    Random::Seed(1);
    // The server is a member and already has its port here. The settings must point to it before
    // the game starts.
    settings::UseServer("127.0.0.1", server.Port());
    settings::webAddress.Set(server.WebUrl());
    beforeStep.Add([this] { WaitForWorkers(); });
}

GameDriver::~GameDriver() {
    server.Mend();
    // The game closes while the test's HTTP client and device are still installed. The defaults
    // come back only afterwards.
    Quit();
    Http::InstallDefault();
    Device::InstallDefault();
}

void GameDriver::Launch() {
    World::LoadScene(SceneName::LoginScene);
    LoadLocalServerData::Instance().everyDataLoadTimeCd = kReadRetrySeconds;
}

void GameDriver::Boot() {
    Launch();
    // It would open the logo in its first frame.
    Find("LogoSceneManger")->SetActive(false);
    RunUntil(LoadLocalServerData::GetServerInitResult);
}

void GameDriver::SignIn() {
    // Without an instance the game is not running yet. After Boot or an earlier start this step is
    // skipped.
    if (!LoadLocalServerData::dataInstance) Boot();
    LoadLocalServerData::Instance().ConfirmRequestService();
    // Frames of a quarter of a second carry the game through the start screen, four for each
    // second. The usual length returns before the first step in the hall.
    const float usualFrame = std::exchange(frameSeconds, kFastForwardFrame);
    RunUntil([] { return World::SceneName() == SceneName::MainScene; });
    frameSeconds = usualFrame;
    Step();
}

void GameDriver::SignIn(const Account& account) {
    account.WriteTo(server, device.identifier);
    // The stored value says that the guide is still due, hence the negation. It has to be set
    // before the sign-in.
    BoolPrefs::SetBool(kGuideKey, !account.guideDone);
    SignIn();
}

void GameDriver::ReadGuide() {
    RunUntilShown("HallGuide/Page");
    while (IsShown("HallGuide/Content")) {
        // Lets the page fade in before the tap and out after it, so the loop condition sees the
        // settled state. It ends once no content is shown.
        Run(kGuideFadeSeconds);
        Press("HallGuide/Page");
        Run(kGuideFadeSeconds);
    }
}

void GameDriver::StartAsNewPlayer() {
    SignIn();
    Run(1);
    Press("BigGiftBagPanel/Get");
    while (IsShown("NewCardFeaturePanel")) Press("NewCardFeaturePanel/Next");
    Press("OpenEggPanel/Close");
    ReadGuide();
}

void GameDriver::Quit() {
    World::Shutdown();
    // Takes back the request to quit, so that the game can be started again in the same process.
    Application::CancelQuit();
}

void GameDriver::Restart() {
    Quit();
    SignIn();
}

void GameDriver::Answer(std::string_view button) {
    constexpr float kOpeningSeconds = 0.5f;
    constexpr int kFramesUntilReward = 3;
    Run(kOpeningSeconds);
    PressText(button);
    // The reward needs a few frames after the press, so a test can look at the result right after
    // this call.
    Step(kFramesUntilReward);
}

void GameDriver::WaitForSaves() {
    RunUntil(SaveQueue::IsIdle);
}

Account GameDriver::Stored() {
    // While a call is held, its save cannot finish and waiting would not end. The records are then
    // read as they are.
    if (server.HeldCalls() == 0) WaitForSaves();
    return Account::ReadFrom(server, device.identifier);
}

std::optional<std::string> GameDriver::Stored(const std::string& key) {
    if (server.HeldCalls() == 0) WaitForSaves();
    return server.Stored(device.identifier, key);
}

void GameDriver::Store(const std::string& key, const std::string& text) {
    server.Store(device.identifier, key, text);
}

void GameDriver::WaitForWorkers() const {
    const Deadline deadline(kPatience);
    while (!WorkerRegistry::WaitForAllThreads(kLookInterval)) {
        // Checked only after a wait of a millisecond has failed. A held call or a cleared flag
        // lets the frame go on with workers still running; otherwise the wait throws after 120
        // real seconds.
        if (!waitsForWorkers || server.HeldCalls() > 0) return;
        if (deadline.SecondsLeft() < 0) throw UiError("A worker does not end");
    }
}

}  // namespace quorix
