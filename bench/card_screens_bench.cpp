#include <chrono>

#include "data/player/save_data.h"
#include "data/views/open_card_details.h"
#include "engine/render/draw_list.h"
#include "engine/ui/canvas.h"
#include "figure.h"
#include "support/game/game_driver.h"

namespace quorix {
namespace {

/// A player in the hall with 999 cards of many kinds and levels.
class FullBox : public GameDriver {
public:
    FullBox() {
        Account account;
        account.AddCards(ConstData::userCardMaxCount);
        for (const CardPtr& card : account.cards) card->SetLevel(1 + card->ID % ConstData::MaxLV);
        account.SetTeam(0, {account.cards.begin(), account.cards.begin() + UserInfo::kTeamSize});
        SignIn(account);
    }

    /// Presses a button and notes how long the frame of its release takes, with its draw list.
    void TimePress(const std::string& button) {
        const Vec2 point = PointOn(button);
        PointerDown(point);
        TimeFrame([point] { InputFeed::PointerUp(point); });
    }

    void TimeFrame(const Action& begin) {
        WaitForSaves();
        Canvas::BuildDrawList(list_);

        const auto start = std::chrono::steady_clock::now();
        begin();
        Step();
        Canvas::BuildDrawList(list_);
        total_ += std::chrono::steady_clock::now() - start;
        ++frames_;
    }

    double MeanMilliseconds() const { return total_.count() / frames_; }

private:
    DrawList list_;
    std::chrono::duration<double, std::milli> total_{};
    int frames_ = 0;
};

/// Each round is a new run of the game, so the panel and all its tiles have to be built.
void OpenTeamEditor(benchmark::State& state) {
    FullBox game;
    for (auto _ : state) {
        game.TimePress("MenuPanel/Party");
        if (!game.IsShown("CardPartyPanel")) state.SkipWithError("the editor did not open");
        game.Restart();
    }
    SetFigure(state, game.MeanMilliseconds());
}
QUORIX_FIGURE(OpenTeamEditor, "First opening of the team editor with 999 cards, before painting",
              AtMost(16, "ms"))
    ->Iterations(5);

void PressInTeamEditor(benchmark::State& state, const std::string& button) {
    FullBox game;
    game.Press("MenuPanel/Party");
    for (auto _ : state) game.TimePress("CardPartyPanel/" + button);
    SetFigure(state, game.MeanMilliseconds());
}

void TurnTeamEditorPage(benchmark::State& state) {
    PressInTeamEditor(state, "Next");
}
QUORIX_FIGURE(TurnTeamEditorPage, "Page turn in the team editor with 999 cards, before painting",
              AtMost(16, "ms"))
    ->Iterations(30);

void SortTeamEditor(benchmark::State& state) {
    PressInTeamEditor(state, "Sort");
}
QUORIX_FIGURE(SortTeamEditor, "Sorting 999 cards in the team editor, before painting", AtMost(16, "ms"))
    ->Iterations(30);

void OpenDetails(benchmark::State& state) {
    FullBox game;
    for (auto _ : state) {
        game.TimeFrame([] { OpenCardDetails(SaveData::Cards().GetMonsterInfoFromID(1)); });
        if (!game.IsShown("CardDetailsPanel")) state.SkipWithError("the details did not open");
        game.Restart();
    }
    SetFigure(state, game.MeanMilliseconds());
}
QUORIX_FIGURE(OpenDetails, "First opening of the card details with 999 cards, before painting",
              AtMost(33, "ms"))
    ->Iterations(5);

}  // namespace
}  // namespace quorix
