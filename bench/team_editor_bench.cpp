#include "figure.h"
#include "players.h"
#include "windowed_game.h"

namespace quorix {
namespace {

class TeamEditor : public WindowedGame {
public:
    explicit TeamEditor(Window& window) : WindowedGame(window) {
        afterFrame.Add([this](const FrameCost& frame) { slowest_.RaiseTo(frame); });
        SignIn(Veteran());
    }

    /// The mean, over the presses, of the slowest frame of each.
    void ReportPresses(const std::string& what, const std::string& button, int presses) {
        FrameCost mean;
        for (int press = 0; press < presses; ++press) {
            WaitForSaves();
            slowest_ = {};
            Press(button);
            mean.prepared += slowest_.prepared / presses;
            mean.shown += slowest_.shown / presses;
        }
        Report(what + " with 999 cards, up to the driver's painting", mean.prepared, AtMost(16, "ms"));
        Report(what + " with 999 cards, painted", mean.shown, AtMost(16, "ms"));
    }

private:
    FrameCost slowest_;
};

/// Few pages, so that nearly every portrait is one that was never shown before.
void TeamEditorPresses() {
    constexpr int kPresses = 6;
    Window window;
    TeamEditor game(window);
    game.ReportPresses("First opening of the team editor", "MenuPanel/Party", 1);
    game.ReportPresses("Page turn in the team editor", "CardPartyPanel/Next", kPresses);
    game.ReportPresses("Sorting in the team editor", "CardPartyPanel/Sort", kPresses);
}
QUORIX_FIGURES(TeamEditorPresses);

}  // namespace
}  // namespace quorix
