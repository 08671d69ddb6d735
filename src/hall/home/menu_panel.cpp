/*
 * Leads from the menu to other panels and into battle. Four buttons simply open a panel, while the
 * battle and automatic buttons first pass OfferSlotsBefore, which looks for room in the box.
 * EnterLevel and EnterArena both go through OpenBattlePanel, which closes the open panels, sets
 * the mode and starts the battle. The battleHangup and startBattle signals reach the menu through
 * DelegateMgr.
 */
#include "hall/home/menu_panel.h"

#include "battle/flow/battle_system.h"
#include "data/design/static_data_root.h"
#include "data/rules/card_slot_offer.h"
#include "data/rules/game_data.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "framework/events/delegate_mgr.h"
#include "framework/my_tool.h"
#include "framework/panels/ui_panel_mgr.h"
#include "hall/home/team_check.h"

namespace quorix {

QUORIX_COMPONENT(MenuPanel);

namespace {

/// Each enemy may drop a card.
constexpr int kCardsFromOneBattle = ConstData::teamMonCardMaxNum;

/// Goes on at once while the box has room for a battle's drops, and otherwise when more slots are declined.
void OfferSlotsBefore(const Action& goOn) {
    if (!GameData::GetUserCardCountResult(kCardsFromOneBattle)) {
        goOn();
        return;
    }
    // Here goOn is handed over for declining alone, and accepted keeps its default.
    const CardSlotOffer offer{.title = "提示",
                              .content = "卡槽数量即将达到上限，是否要解锁额外道具栏？",
                              .declined = goOn,
                              .refusal = ""};
    offer.Show();
}

void OfferAutomaticBattle() {
    // An empty team ends here, before the player is asked to watch a video.
    if (!CheckTeam(GameData::GetCurrentTeamIndexInfos())) return;
    const auto playVideo = [] { DelegateMgr::Instance().adPlayEvent(ConstData::adId_5); };
    GameData::AdvisingTipCallBack("自动战斗", "要看广告开始挂机吗？", playVideo, {}, kDialogSilent,
                                  "请给我挂", "不要");
}

}  // namespace

void MenuPanel::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, autoBtn, settingBtn, shopBtn, fusionBtn, partyBtn, battleBtn);
}

void MenuPanel::OnStart() {
    AddOnClickEvents();
    OnRegsisterEvents();
}

void MenuPanel::AddOnClickEvents() {
    const auto leadTo = [this](Button& button, const char* logLine, const char* panel) {
        // Keeps both pointers and copies no text, so callers must pass strings that outlive the
        // button.
        button.onClick.Add(this, [logLine, panel] {
            MyTool::PlayClick();
            Log::Info("{}", logLine);
            MyTool::OpenUIPanel(panel);
        });
    };
    leadTo(*settingBtn, "设置", UIPanelName::settingPanel);
    leadTo(*shopBtn, "商城", UIPanelName::shopPanel);
    leadTo(*fusionBtn, "融合", UIPanelName::CardFusionPanel);
    leadTo(*partyBtn, "编队", UIPanelName::cardPartyPanel);

    battleBtn->onClick.Add(this, [this] {
        MyTool::PlayClick();
        // The action may run later, when the offer is declined, so it holds the menu by a Handle
        // and not by a bare this.
        OfferSlotsBefore([menu = Handle(this)] { menu->EnterLevel(false); });
    });
    autoBtn->onClick.Add(this, [] {
        MyTool::PlayClick();
        OfferSlotsBefore(OfferAutomaticBattle);
    });
}

void MenuPanel::OnRegsisterEvents() {
    DelegateMgr::Instance().battleHangup.Add(this, &MenuPanel::BattleHangup);
    DelegateMgr::Instance().startBattle.Add(this, &MenuPanel::EnterArena);
}

void MenuPanel::OnRemoveEvents() {
    DelegateMgr::Instance().battleHangup.RemoveAll(this);
    DelegateMgr::Instance().startBattle.RemoveAll(this);
}

void MenuPanel::EnterLevel(bool autoBattle) {
    if (!CheckCanBattle()) return;
    OpenBattlePanel(GameMode::Level);
    if (!autoBattle) return;
    BattleSystem::Instance().EnterTiming();
    Log::Info("看广告自动循环一小时");
}

bool MenuPanel::CheckCanBattle() {
    const int level = SaveData::Profile().LastLevel;
    // The stage is checked before the team, so a stage without data is reported even when the team
    // is empty too.
    if (!StaticDataRoot::Instance().GetLevelData().GetInfoById(level)) {
        ShowRedToast(fmt::format("尚未设置 关卡信息：{}", level));
        return false;
    }
    return CheckTeam(GameData::GetCurrentTeamIndexInfos());
}

bool MenuPanel::ConfirmBattleTeamInfos() {
    return HasCard(GameData::GetCurrentTeamIndexInfos());
}

void MenuPanel::OpenBattlePanel(GameMode mode) {
    Log::Info("Start Game");
    UIPanelMgr::Instance().CloseAll();
    // Set before the panel opens and BattleStart runs, so that both can already read the new mode.
    GameData::gameMode = mode;
    MyTool::OpenUIPanel(UIPanelName::BattlePanel);
    BattleSystem::Instance().BattleStart();
    GameData::ClearOpenFailEggsList();
}

// Does not go through CheckCanBattle, which asks about the chosen stage. The hall's arena button
// checks the first team before it opens the arena panel.
void MenuPanel::EnterArena() {
    OpenBattlePanel(GameMode::Match);
    GameData::UpdateUserArenaTimes(1);
}

}  // namespace quorix
