#include "players.h"

namespace quorix {

namespace {

Account LateCampaigner() {
    constexpr int kLateStage = 40;
    constexpr int kTeamLevel = 35;
    return Campaigner(FirstFullStage(kLateStage), kTeamLevel);
}

}  // namespace

Account Veteran() {
    Account account = LateCampaigner();
    account.AddCards(ConstData::userCardMaxCount - UserInfo::kTeamSize);
    for (std::size_t index = UserInfo::kTeamSize; index < account.cards.size(); ++index) {
        account.cards[index]->SetLevel(1 + static_cast<int>(index) % ConstData::MaxLV);
    }
    return account;
}

void StartAutomaticBattles(CampaignRig& game) {
    game.Quit();
    game.device.identifier = "campaigner";
    game.Enter(LateCampaigner());
    CampaignRig::Battle().EnterTiming();
}

}  // namespace quorix
