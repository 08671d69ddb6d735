#include <chrono>

#include "engine/ui/canvas.h"
#include "figure.h"
#include "support/game/game_driver.h"

namespace quorix {
namespace {

constexpr int kRounds = 30;

void SignInWithAFullBox(GameDriver& game) {
    Account account;
    for (int level = 1; std::ssize(account.cards) < ConstData::userCardMaxCount; ++level) {
        account.AddCards(std::min<int>(111, ConstData::userCardMaxCount - account.cards.size()), level * 6);
    }
    account.SetTeam(0, {account.cards.begin(), account.cards.begin() + UserInfo::kTeamSize});
    game.SignIn(account);
}

/// Times the frame in which a button is released, with its draw list.
void TimePress(benchmark::State& state, GameDriver& game, const std::string& button) {
    DrawList list;
    game.WaitForSaves();
    const Vec2 point = game.PointOn(button);
    game.PointerDown(point);
    Canvas::BuildDrawList(list);

    const auto start = std::chrono::steady_clock::now();
    InputFeed::PointerUp(point);
    game.Step();
    Canvas::BuildDrawList(list);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

/// Each round is a new run of the game, so the panel and all its tiles have to be built.
void OpenTeamEditor(benchmark::State& state) {
    GameDriver game;
    SignInWithAFullBox(game);
    for (auto _ : state) {
        TimePress(state, game, "MenuPanel/Party");
        if (!game.IsShown("CardPartyPanel")) state.SkipWithError("the editor did not open");
        game.Restart();
    }
}
QUORIX_FIGURE(OpenTeamEditor, "First opening of the team editor with 999 cards", AtMost(16, "ms"))
    ->UseManualTime()
    ->Iterations(5);

void PressInTeamEditor(benchmark::State& state, const std::string& button) {
    GameDriver game;
    SignInWithAFullBox(game);
    game.Press("MenuPanel/Party");
    for (auto _ : state) TimePress(state, game, "CardPartyPanel/" + button);
}

void TurnTeamEditorPage(benchmark::State& state) {
    PressInTeamEditor(state, "Next");
}
QUORIX_FIGURE(TurnTeamEditorPage, "Page turn in the team editor with 999 cards", AtMost(16, "ms"))
    ->UseManualTime()
    ->Iterations(kRounds);

void SortTeamEditor(benchmark::State& state) {
    PressInTeamEditor(state, "Sort");
}
QUORIX_FIGURE(SortTeamEditor, "Sorting 999 cards in the team editor", AtMost(16, "ms"))
    ->UseManualTime()
    ->Iterations(kRounds);

}  // namespace
}  // namespace quorix
