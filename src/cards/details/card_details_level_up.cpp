/*
 * Previews what a feeding would bring, checks a confirmed level-up and carries it out once it is
 * paid for. The preview writes to the screen's texts and changes no card, while the confirmed path
 * runs from the checks through the payment to a callback that feeds the cards, tells the other
 * screens and redraws this one. Preview, check and payment ask the same `GameData` function for
 * the cost.
 */
#include "cards/details/my_card_details_panel.h"
#include "cards/level_up/feeding.h"
#include "cards/level_up/fodder_selection.h"
#include "data/rules/game_data.h"
#include "data/rules/level_progress.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "framework/const_data.h"
#include "framework/events/delegate_mgr.h"
#include "framework/messages/message_factory.h"
#include "framework/my_tool.h"

namespace quorix {
namespace {

// The ids leave the page list before the hub calls go out, so listeners already see the list
// without the consumed cards.
void AnnounceConsumed(const std::vector<int>& consumedIds) {
    for (const int id : consumedIds) std::erase(GameData::CardDetailsPageCardIDs, id);
    DelegateMgr& hub = DelegateMgr::Instance();
    hub.upLevelSuccessRefreshCardShow(0);
    hub.cardUpLevel_FusionPanel(consumedIds);
    hub.uplevelSuccessRefreshTeamInfo(consumedIds);
}

}  // namespace

bool MyCardDetailsPanel::CanUpLevel(int curLevel) {
    if (curLevel <= SaveData::Profile().HighestLevel) return true;
    ShowLevelLimitNotice();
    return false;
}

void MyCardDetailsPanel::OpenLevelUp() {
    MyTool::PlayClick();
    if (selfInfo && CanUpLevel(selfInfo->GetLevel())) MyTool::OpenUIPanel(UIPanelName::UpLevelPanel);
}

int MyCardDetailsPanel::MonsterCardUpLevelPreview(int offsetExp) {
    // Nothing to preview: the real values are drawn over those of an earlier preview, and the
    // result is 1 whatever the card's level.
    if (offsetExp <= 0 || !selfInfo) {
        UpdateSelfLvInfo();
        return 1;
    }
    const int nextStep = UpdateCardLevelTxt(offsetExp);
    SettingAttackValueTxt(offsetExp);
    SettingDefenceValueTxt(offsetExp);
    SettingBloodValueTxt(offsetExp);
    return nextStep;
}

int MyCardDetailsPanel::UpdateCardLevelTxt(int offsetExp) {
    // PreviewLevelsGained also draws the reached level. A card at level 5 that would gain 2
    // returns the ID of the step after level 7.
    const int level = selfInfo->GetLevel() + PreviewLevelsGained(offsetExp);
    const int cost = GameData::GetUpLevelCostGold(*selfInfo, offsetExp);
    upLevelInfoTxt->SetText(fmt::format("<color=#FFB11A>{}</color>", cost));
    return StepAfter(level).ID;
}

void MyCardDetailsPanel::MonsterCardUplevelEvent(int expValue) {
    if (!selfInfo) return;
    const int level = selfInfo->GetLevel();
    // Both conditions are needed: a card at the maximum level may still be fed until its
    // experience fills the last step.
    if (level >= ConstData::monsterCardMaxLevel && selfInfo->exp >= StepAfter(level).UpLevelExp) {
        RefuseLevelUp("已满级，无法升级!");
    } else if (GameData::curGoldNum < GameData::GetUpLevelCostGold(*selfInfo, expValue)) {
        RefuseLevelUp("金币数量不足，无法升级!");
    } else {
        UpLevelSuccessRemoveChangeCards(expValue);
    }
}

void MyCardDetailsPanel::UpLevelSuccessRemoveChangeCards(int expValue) {
    if (!selfInfo) return;
    const int cost = GameData::GetUpLevelCostGold(*selfInfo, expValue);
    const Feeding feeding(selfInfo, FodderSelection::changeCardIDlist, expValue);
    // Holds a handle instead of `this`, because the screen may be gone when the callback runs. The
    // cost is copied, so a refund returns exactly the sum that was asked for.
    const auto feed = [screen = Handle(this), feeding, cost] {
        // Asked when the callback runs, not when the payment starts. If the feeding has become
        // impossible by then, the gold goes back and Apply is not reached.
        if (!feeding.IsPossible()) return GameData::Refund(cost);
        const std::vector<int> consumedIds = feeding.Apply();
        // The payment may be confirmed while the game shuts down.
        if (!screen) return;
        if (feeding.HasPassedLevelLimit()) ShowLevelLimitNotice();
        AnnounceConsumed(consumedIds);
        screen->ShowLevelUpResult();
    };
    if (GameData::Pay(cost, feed)) GameData::upLevelConst = cost;
}

void MyCardDetailsPanel::ShowLevelUpResult() {
    // A hidden screen gets only the sound. Otherwise the position is found first, because the
    // arrows depend on it: a card at index 4 moves to 2 when two cards before it were consumed.
    if (IsShown()) {
        FindPagePosition();
        ShowPageArrows();
        UpdateSelfLvInfo();
    }
    MyTool::PlayAudio("succeed");
}

}  // namespace quorix
