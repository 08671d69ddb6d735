// Plays build/quorix itself, in a window on an X server of its own, with the pointer that xdotool moves.
// A headless rehearsal with the same seed finds out where to press; the game's log tells what a press did.

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <thread>

#include "engine/platform/files.h"
#include "engine/render/viewport.h"
#include "net/client/deadline.h"
#include "support/child_process.h"
#include "support/game/game_driver.h"
#include "support/temp_folder.h"

namespace quorix {
namespace {

/// Wider than the canvas, so that the presses have to get past the bars.
constexpr Vec2 kWindowSize{500, 534};
// Bounds the rehearsal's search for a button as well as the real waits for a panel or a press.
constexpr double kPatienceSeconds = 200;
/// A button that is still fading or sliding in lets a press go by.
constexpr double kRepeatSeconds = 3;
// Each look reads the whole log again, so this pause also limits how often that happens.
constexpr std::chrono::milliseconds kLookInterval{20};

// One step to replay: the panel that must have opened, the button's full path as the game logs it,
// and the canvas point to click.
struct Press {
    std::string panel;
    std::string button;
    Vec2 point;
};

// Plays a new player's first session headless and records every press on the way, from the gift
// through the guide and team setup to a won first battle. WindowedGame::Play repeats the list in
// the real game, which only works if both run alike, hence the shared seed.
std::vector<Press> RehearseFirstSession() {
    GameDriver game;
    std::vector<Press> presses;
    const auto press = [&](const std::string& panel, const std::string& name) {
        const std::string path = panel + "/" + name;
        game.RunUntilShown(path, kPatienceSeconds);
        // The extra second lets a button come to rest. Its point is taken before the press, since
        // the press may close the panel.
        game.Run(1);
        presses.push_back({panel, game.Find(path)->Path(), game.PointOn(path)});
        game.Press(path);
        game.Run(1);
    };
    game.Launch();
    press("BigGiftBagPanel", "Get");
    while (game.IsShown("NewCardFeaturePanel")) press("NewCardFeaturePanel", "Next");
    press("OpenEggPanel", "Close");
    // The guide pages lie inside the main scene, so that is the panel whose opening Play waits
    // for.
    for (const char* page : {"Eggs", "Team", "Details", "Skills", "Battle"}) {
        press("MainScenePanel", std::string("HallGuide/") + page);
    }
    press("MenuPanel", "Party");
    press("CardPartyPanel", "AutoTeam");
    press("CardPartyPanel", "Back");
    press("MenuPanel", "Battle");
    press("BattlePanel", "SpeedBtn");
    press("GameOverWinPanel", "BackBtnLevel");
    return presses;
}

// Runs the built game as a child process and knows it only through its log: panels that opened and
// buttons that were pressed. The constructor returns once the window has its place and size; Play
// may follow as often as needed, and Quit comes last.
class WindowedGame {
public:
    explicit WindowedGame(const TempFolder& data)
        : log_(data.File("quorix.log")),
          logStart_(ReadFile(log_).value_or("").size()),
          game_(fmt::format("{} --seed 1 --data-dir '{}'", ChildProcess::Built("quorix"), data.Path())) {
        // The window can be looked up only when it exists, and the logo panel in the log shows
        // that the game has got that far.
        AwaitPanel("LogoPanel");
        window_ = ChildProcess("xdotool search --name '^Quorix$'").ReadLine();
        Xdotool(
            fmt::format("windowmove {0} 0 0 windowsize {0} {1} {2}", window_, kWindowSize.x, kWindowSize.y));
    }

    // The line break belongs to the search text, so a longer panel name with the same beginning is
    // not counted.
    int TimesOpened(const std::string& panel) const { return Count("UI页面名称：" + panel + "\n"); }

    void Play(const Press& press) const {
        AwaitPanel(press.panel);
        const std::string line = "pressed " + press.button + "\n";
        // The same button may have been pressed before, as with Next, so success means one more
        // line than now rather than a line at all.
        const int before = Count(line);
        // At 500 by 534 the canvas of 750 by 1334 shrinks to about 300 by 534, which leaves bars
        // of about 100 pixels left and right that the mapping has to add.
        const glm::ivec2 pixel = Viewport(kWindowSize).ToPixels(press.point);
        const Deadline deadline(kPatienceSeconds);
        do {
            if (deadline.SecondsLeft() < 0) throw UiError("No press reaches " + press.button);
            Xdotool(fmt::format("mousemove --window {} {} {} click 1", window_, pixel.x, pixel.y));
        } while (!Await([&] { return Count(line) > before; }, kRepeatSeconds));
    }

    void Quit() {
        // The game must answer SIGTERM by shutting down in order, with exit code 0, and not die
        // from the signal.
        EXPECT_EQ(game_.End(SIGTERM), 0);
        EXPECT_EQ(Count("[error]") + Count("[critical]"), 0) << ReadFile(log_).value_or("");
    }

private:
    static void Xdotool(const std::string& commands) {
        if (ChildProcess("xdotool " + commands).Wait() != 0) throw UiError("xdotool failed: " + commands);
    }

    static bool Await(const std::function<bool()>& condition, double seconds) {
        // The condition is tested before the clock, so it is looked at at least once, even with no
        // time left.
        for (const Deadline deadline(seconds); !condition(); std::this_thread::sleep_for(kLookInterval)) {
            if (deadline.SecondsLeft() < 0) return false;
        }
        return true;
    }

    void AwaitPanel(const std::string& panel) const {
        if (!Await([&] { return TimesOpened(panel) > 0; }, kPatienceSeconds)) {
            throw UiError(panel + " does not open");
        }
    }

    /// In the log of this run.
    int Count(const std::string& text) const {
        // A log that does not exist yet counts as empty, so waiting simply goes on.
        const std::string log = ReadFile(log_).value_or("");
        int count = 0;
        for (size_t at = log.find(text, logStart_); at != log.npos; at = log.find(text, at + 1)) ++count;
        return count;
    }

    // Members are initialised in this order: the log's old length must be taken before game_
    // starts the process and adds to it. Both sessions share one log, and only text after
    // logStart_ belongs to this run.
    std::string log_;
    size_t logStart_;
    ChildProcess game_;
    std::string window_;
};

TEST(RealWindow, ANewPlayerWinsTheFirstStageAndHasItAllAfterARestart) {
    const std::vector<Press> presses = RehearseFirstSession();

    // With -displayfd, Xvfb picks a free display and prints its number once it is ready, so
    // reading that line also waits for the server. The variables set next must be in place before
    // the game and xdotool start, because child processes inherit them.
    ChildProcess screen("Xvfb -displayfd 1 -screen 0 800x600x24 -nolisten tcp -noreset");
    setenv("DISPLAY", (":" + screen.ReadLine()).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const TempFolder data;

    WindowedGame first(data);
    for (const Press& press : presses) first.Play(press);
    first.Quit();

    // Neither the gift nor the guide is in the way now, and the team is there to start a battle.
    WindowedGame second(data);
    // Recorded buttons are full paths, so the search goes by the ending; the guide's own Battle
    // page ends in HallGuide/Battle and does not match.
    second.Play(*std::ranges::find_if(
        presses, [](const Press& press) { return press.button.ends_with("MenuPanel/Battle"); }));
    // The first press recorded in the battle panel is the speed button; reaching it proves that a
    // battle has started.
    second.Play(*std::ranges::find(presses, "BattlePanel", &Press::panel));
    EXPECT_EQ(second.TimesOpened("BigGiftBagPanel"), 0);
    second.Quit();
    screen.End(SIGTERM);

    // The database is opened only after both games have ended, and the account is found by the
    // device id kept in the data folder.
    const TestServer saves({.databaseFile = data.File("server.db")});
    const Account stored =
        Account::ReadFrom(saves, std::string(Trim(ReadFile(data.File("device-id")).value())));
    EXPECT_GE(stored.cards.size(), 10);
    EXPECT_EQ(stored.profile.HighestLevel, 2);
}

}  // namespace
}  // namespace quorix
