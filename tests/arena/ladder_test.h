/// A game whose server has no practice rivals, so that a test decides who is on the ladder.
#pragma once

#include <gmock/gmock.h>

#include "data/player/arena_records.h"
#include "data/views/card_tile.h"
#include "engine/json/json.h"
#include "engine/ui/image.h"
#include "net/client/deadline.h"
#include "net/client/save_keys.h"
#include "net/client/worker.h"
#include "support/game/game_driver.h"

namespace quorix {

/// Its first team has cards of these monster kinds; 0 leaves a slot empty.
inline Account PlayerWith(const std::string& name, const std::vector<int>& kinds, int level = 1) {
    Account player;
    player.profile.NickName = name;
    std::vector<CardPtr> team;
    for (const int kind : kinds) team.push_back(kind == 0 ? nullptr : player.AddCard(kind, level));
    player.SetTeam(0, team);
    return player;
}

class LadderTest : public testing::Test {
protected:
    explicit LadderTest(GameDriver::Rivals rivals = GameDriver::Rivals::None) : game(rivals) {}

    /// As if that player had visited the arena. Players of equal score rank in the order of their entry.
    void Enter(const std::string& device, Account player) {
        player.WriteTo(game.server, device);
        UserTeamInfos team;
        for (const int id : player.profile.Team(0)) team.TeamData.push_back(player.Card(id));
        game.server.Store(device, save_key::kTeam, json::ToJson(team));
    }

    /// The monster kind in each slot of a line-up, 0 for none.
    std::vector<int> KindsOn(const std::string& lineUp) const {
        std::vector<int> kinds;
        for (int slot = 0; slot < UserInfo::kTeamSize; ++slot) {
            const GameObject* holder = game.Find(lineUp + "/Slot" + std::to_string(slot));
            const CardTile* tile = holder->GetComponentInChildren<CardTile>();
            kinds.push_back(tile ? tile->GetSelfInfo()->MID : 0);
        }
        return kinds;
    }

    bool Shows(const std::string& image, const std::string& sprite) const {
        return game.Get<Image>(image)->GetSprite() == Sprites::Load(sprite);
    }

    /// While a call is held the driver waits for no worker, so frames alone would outrun the other replies.
    static void AwaitWorkers(const std::function<bool()>& condition) {
        constexpr double kLookInterval = 0.002;
        constexpr double kPatience = 60;
        const Deadline deadline(kPatience);
        while (!condition()) {
            if (deadline.SecondsLeft() < 0) throw UiError("The reply does not come");
            WorkerRegistry::WaitForAllThreads(kLookInterval);
        }
    }
    void StepUntil(const std::function<bool()>& condition) {
        AwaitWorkers([&] {
            game.Step();
            return condition();
        });
    }

    GameDriver game;
};

inline const std::vector<int> kNoCards(UserInfo::kTeamSize);

}  // namespace quorix
