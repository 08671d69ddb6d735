/*
 * Builds an account that is ready for the campaign, signs in with it and brings the battle to the
 * point where units act. Defeat then ends the fight by killing one side.
 */
#include "support/battle/campaign_rig.h"

#include <algorithm>

#include "data/design/static_data_root.h"
#include "engine/core/random.h"
#include "framework/events/delegate_mgr.h"

namespace quorix {

Account Campaigner(int stage, int cardLevel) {
    Account account;
    account.profile.HighestLevel = account.profile.LastLevel = stage;
    for (const int kind : {124, 126, 131, 130, 134, 143}) UseAllSkills(*account.AddCard(kind, cardLevel));
    account.SetTeam(0, account.cards);
    return account;
}

int FirstFullStage(int from) {
    // Moves on one stage at a time until no monster entry is null. If stages 1 and 2 have gaps and
    // 3 has none, 1 gives 3. Running out of stages throws.
    const LevelInfo* stage = StaticDataRoot::Instance().GetLevelData().GetInfoById(from);
    if (!stage) throw UiError("No stage has six enemies");
    return std::ranges::count(stage->GetMonster(), nullptr) == 0 ? from : FirstFullStage(from + 1);
}

CampaignRig::~CampaignRig() {
    Random::Force({});
}

void CampaignRig::Enter(const Account& account) {
    SignIn(account);
    StartBattle();
}

void CampaignRig::StartBattle(GameMode mode) {
    if (mode == GameMode::Level) {
        Press("MenuPanel/Battle");
    } else {
        DelegateMgr::Instance().startBattle();
    }
    RunUntilFighting();
}

void CampaignRig::RunUntilFighting() {
    RunUntil([] { return Battle().turnState == TurnState::START; });
}

void CampaignRig::Defeat(const Actor& side) {
    RunUntil([&] {
        // Runs again on each check, so a unit that was revived in between is killed too.
        for (MonsterCard* unit : side.hand.GetAliveCards()) Kill(*unit);
        return BattleRig::IsOver();
    });
    // The result panels fade in.
    Run(0.5f);
}

}  // namespace quorix
