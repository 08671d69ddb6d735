/// A signed-in player with a team, who fights the stages of the game's own campaign.
#pragma once

#include "data/rules/game_data.h"
#include "support/battle/battle_rig.h"

namespace quorix {

/// Has reached `stage`, and fields six strong kinds at `cardLevel`.
Account Campaigner(int stage, int cardLevel);
/// The first stage from `from` on that has six enemies.
int FirstFullStage(int from = 1);

class CampaignRig : public GameDriver {
public:
    ~CampaignRig();

    /// Signs in and starts the account's stage.
    void Enter(const Account& account);
    /// From the hall, through the set-up. A match takes the teams that `GameData` holds.
    void StartBattle(GameMode mode = GameMode::Level);
    void RunUntilFighting();
    /// Kills whoever still stands on that side, also after a revival.
    void Defeat(const Actor& side);

    static BattleSystem& Battle() { return BattleSystem::Instance(); }
};

}  // namespace quorix
