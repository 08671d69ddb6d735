/// The fixture of the battle's flow tests.
#pragma once

#include "battle/records.h"
#include "support/battle/campaign_rig.h"

namespace quorix {

class StageTest : public testing::Test, public CampaignRig {
protected:
    using CampaignRig::Run;

    // Rolls that decide what a defeated enemy drops.
    static constexpr int kCardRoll = 1;
    static constexpr int kPlainEggRoll = 40;
    static constexpr int kNothingRoll = 100;

    void Win() { Defeat(*Battle().Enemy); }
    void Lose() { Defeat(*Battle().Player); }

    static void KillEnemyFor(int roll) {
        BattleRig::ForceRolls(roll);
        Kill(*Battle().Enemy->hand.GetAliveCards().front());
        BattleRig::ForceRolls(kNothingRoll);
    }

    void LeaveThroughThePausePanel() {
        Press("PauseBtn");
        Press("PausePanel/ExitGameBtn");
        RunUntilSeen("是否返回主场景?");
        Run(0.5f);
        Press("DialogPanel/Confirm");
    }
};

}  // namespace quorix
