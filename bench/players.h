/// The accounts that the benchmarks play.
#pragma once

#include "support/battle/campaign_rig.h"

namespace quorix {

/// Has reached a late stage with six enemies, and owns 999 cards of all kinds and levels.
Account Veteran();

/// Starts afresh as a player who has only the veteran's team, and fights six against six at x4, battle after
/// battle.
void StartAutomaticBattles(CampaignRig& game);

}  // namespace quorix
