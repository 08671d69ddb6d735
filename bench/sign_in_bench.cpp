/*
 * Times ten sign-ins of a player with a full card box, restarting the game before each one while
 * the clock is paused.
 */
#include "data/rules/game_data.h"
#include "figure.h"
#include "net/load_local_server_data.h"
#include "players.h"

namespace quorix {
namespace {

/// From the login's confirmation to the frame that shows the start screen.
void SignInWithAFullBox(benchmark::State& state) {
    GameDriver game;
    Veteran().WriteTo(game.server, game.device.identifier);
    for (auto _ : state) {
        state.PauseTiming();
        game.Quit();
        game.Boot();
        state.ResumeTiming();

        // Timing starts here, with the game already booted, and ends when the frames run have set
        // the into-game flag.
        LoadLocalServerData::Instance().ConfirmRequestService();
        game.RunUntil([] { return GameData::IsIntoGame.load(); });
    }
    // Checked after the loop, since a sign-in that brought fewer cards would give a time for less
    // work.
    if (SaveData::Cards().Count() != ConstData::userCardMaxCount) state.SkipWithError("cards are missing");
}
QUORIX_FIGURE(SignInWithAFullBox, "Sign-in with 999 cards on loopback", AtMost(150, "ms"))->Iterations(10);

}  // namespace
}  // namespace quorix
