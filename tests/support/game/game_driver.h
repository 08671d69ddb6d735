/// Plays the whole game, headless, against a real server of its own. Before each frame it waits for the
/// workers, so a reply is always there in the frame after its request, however loaded the machine is.
#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/device.h"
#include "support/game/account.h"
#include "support/server/test_server.h"
#include "support/ui_driver.h"

namespace quorix {

class TestDevice : public Device {
public:
    PlatformKind Platform() override { return platform; }
    std::string UniqueIdentifier() override { return identifier; }
    NetworkReachability Reachability() override {
        return online ? NetworkReachability::ViaLocalAreaNetwork : NetworkReachability::NotReachable;
    }

    PlatformKind platform = PlatformKind::Desktop;
    std::string identifier = "test-player";
    /// Only what the device reports: the server stays reachable unless it is stopped too.
    std::atomic<bool> online = true;
    std::vector<std::string> openedUrls;

protected:
    bool LaunchBrowser(const std::string& url) override;
};

/// What the game keeps in statics is forgotten after each test by support/fresh_process.h, not by this.
class GameDriver : public UiDriver {
public:
    enum class Rivals { Practice, None };

    /// Seeds the dice with 1. The game has not started yet.
    explicit GameDriver(Rivals rivals = Rivals::Practice);
    ~GameDriver();

    /// Starts the game as a player does, at the logo.
    void Launch();
    /// Starts it without the logo, the version check and the login, and begins no sign-in.
    void Boot();
    /// Boots unless the game is running, signs in, and runs through the start screen into the hall. A device
    /// that the server does not know becomes a new player.
    void SignIn();
    void SignIn(const Account& account);
    /// Taps through the novice guide, which a new player meets after the starter gift.
    void ReadGuide();
    /// Signs in an unknown device, and goes through the gift, its cards and the guide.
    void StartAsNewPlayer();
    /// As closing the window does. The server and the data folder stay.
    void Quit();
    /// Quits and signs in afresh.
    void Restart();

    /// Lets a dialog finish opening, presses the button with that text, and lets a reward that it asked for
    /// arrive.
    void Answer(std::string_view button);

    /// Runs frames until every save has been answered. A failed one is repeated only after three seconds.
    void WaitForSaves();
    /// What the server holds for the player, once the saves under way have been answered.
    Account Stored();
    std::optional<std::string> Stored(const std::string& key);
    void Store(const std::string& key, const std::string& text);

    TestServer server;
    TestDevice& device;
    /// Clear it while a worker cannot end, such as a sign-in whose reads keep failing. For a held call
    /// there is no need.
    bool waitsForWorkers = true;

private:
    void WaitForWorkers() const;
};

}  // namespace quorix
