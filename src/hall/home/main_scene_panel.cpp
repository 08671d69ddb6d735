/*
 * Shows the player's data in the hall and turns its buttons into panels, stage changes and egg
 * openings. OnShow redraws gold, matches, eggs, stage and box, while the signals that OnStart
 * registers redraw single parts. Those signals stay registered until OnDestroy, so their handlers
 * also run while the panel is hidden. The stage on show is the profile's LastLevel: AddLevel and
 * SubLevel pass a neighbouring stage to SelectLevel, which stores it and redraws.
 */
#include "hall/home/main_scene_panel.h"

#include "ads/ad_manager.h"
#include "data/design/static_data_root.h"
#include "data/rules/game_data.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/events/delegate_mgr.h"
#include "framework/my_tool.h"
#include "framework/resources/save_load_sprites.h"
#include "framework/widgets/digit_row.h"
#include "hall/home/team_check.h"

namespace quorix {

QUORIX_COMPONENT(MainScenePanel);

namespace {

const LevelInfo* FindLevel(int level) {
    return StaticDataRoot::Instance().GetLevelData().GetInfoById(level);
}

}  // namespace

void MainScenePanel::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, numGrid, boxInfoTxt, AreanBtn, rankBtn, EggGrid, openEggBtn, LevelImage,
                  LevelTileTxt, LevelDesTxt, AddEnemyLvBtn, SubEnemyLvBtn, UserInfoBtn);
}

void MainScenePanel::OnShow() {
    UpdateGoldShow(GameData::curGoldNum);
    RefreshAreanTimes();
    RefreshEggsInfo();
    UpdateLevel(FindLevel(SaveData::Profile().LastLevel));
    RefreshBoxInfoTxt();
}

// Registration belongs here and not in OnShow, which runs at each showing and would add the
// listeners again.
void MainScenePanel::OnStart() {
    AddOnClickEvents();
    OnRegsisterEvents();
    if (GameData::bigGiftBag == "0") {
        // Set before the panel opens, so a later start that finds "1" leaves the gift closed.
        GameData::bigGiftBag = "1";
        MyTool::OpenUIPanel(UIPanelName::bigGiftBagPanel);
    }
    LoadRewardAd();
}

void MainScenePanel::OnHide() {
    // Looks the entry up without the index operator, which would add one when the panel has none.
    const auto state = GameData::allUIPanelState.find(UIPanelName::mainScenePanel);
    if (state != GameData::allUIPanelState.end()) state->second = false;
}

void MainScenePanel::AddOnClickEvents() {
    for (Button* button : {openEggBtn, AddEnemyLvBtn, SubEnemyLvBtn, UserInfoBtn}) {
        button->onClick.Add(this, MyTool::PlayClick);
    }
    openEggBtn->onClick.Add(this, &MainScenePanel::OnOpenAllPressed);
    AddEnemyLvBtn->onClick.Add(this, &MainScenePanel::AddLevel);
    SubEnemyLvBtn->onClick.Add(this, &MainScenePanel::SubLevel);
    AreanBtn->onClick.Add(this, [] {
        // The team is checked first, so IsCanArean is not asked when the team is refused.
        if (IsCanMatch() && GameData::IsCanArean()) MyTool::OpenUIPanel(UIPanelName::arenaPanel);
    });
    rankBtn->onClick.Add(this, [] { MyTool::OpenUIPanel(UIPanelName::rankPanel); });
    UserInfoBtn->onClick.Add(this, [] { MyTool::OpenUIPanel(UIPanelName::UserInfoPanel); });
}

void MainScenePanel::OnRegsisterEvents() {
    DelegateMgr& hub = DelegateMgr::Instance();
    hub.refreshEggsInfo.Add(this, &MainScenePanel::RefreshEggsInfo);
    hub.openGroupEgg.Add(this, &MainScenePanel::OpenAGroupEgg);
    hub.refreshBoxInfoTxt.Add(this, &MainScenePanel::RefreshBoxInfoTxt);
    hub.updateHallGoldShow.Add(this, &MainScenePanel::UpdateGoldShow);
}

// Has to mirror OnRegsisterEvents: a signal added there but left out here would still hold a
// listener for a destroyed panel.
void MainScenePanel::OnRemoveEvents() {
    DelegateMgr& hub = DelegateMgr::Instance();
    hub.refreshEggsInfo.RemoveAll(this);
    hub.openGroupEgg.RemoveAll(this);
    hub.refreshBoxInfoTxt.RemoveAll(this);
    hub.updateHallGoldShow.RemoveAll(this);
}

void MainScenePanel::LoadRewardAd() {
    // Opening all eggs plays adId_1 and the menu's automatic battle plays adId_5, so they are
    // requested before a button asks for them.
    for (const std::string& slot : {ConstData::adId_1, ConstData::adId_4, ConstData::adId_5}) {
        AdManager::Instance().LoadReward(slot);
    }
}

void MainScenePanel::UpdateGoldShow(int gold) {
    ShowGold(numGrid, gold);
}

void MainScenePanel::RefreshAreanTimes() {
    const Handle<Text> count = AreanBtn->Owner()->GetComponentInChildren<Text>(true);
    count->SetText(fmt::format("{}/{}", SaveData::Profile().arenaTimes, ConstData::arenaMaxTimes));
}

void MainScenePanel::RefreshBoxInfoTxt() {
    boxInfoTxt->SetText(
        fmt::format("{}/{}", SaveData::Cards().Count(), SaveData::Profile().GetUserCardCount()));
}

bool MainScenePanel::IsCanMatch() {
    return CheckTeam(SaveData::Profile().Team(0));
}

void MainScenePanel::UpdateLevel(const LevelInfo* info) {
    if (!info) {
        // An image without a sprite would be a white rectangle.
        LevelImage->SetSprite(nullptr);
        LevelImage->SetEnabled(false);
        LevelTileTxt->SetText("null");
        LevelDesTxt->SetText("null");
        return;
    }
    if (const Sprite* picture = SaveLoadSprites::MonsterIcon(info->imageName)) {
        LevelImage->SetSprite(picture);
        // The branch for a missing stage disables the image, so a picture has to enable it again.
        LevelImage->SetEnabled(true);
    }
    LevelTileTxt->SetText(fmt::format("第{0}话 {1}", info->level, info->title));
    LevelDesTxt->SetText(info->des);
}

void MainScenePanel::AddLevel() {
    const UserInfo& profile = SaveData::Profile();
    // With LastLevel 4 and HighestLevel 4, stage 5 is refused as locked. With HighestLevel 5 it is
    // selected, unless MaxLevel is 4, which brings the message that there is no further stage.
    const int next = profile.LastLevel + 1;
    if (next > profile.HighestLevel) {
        ShowToast(fmt::format("尚未解锁第{0}关卡", next));
    } else if (next > ConstData::MaxLevel) {
        ShowToast("没有下一关啦!");
    } else {
        SelectLevel(next);
    }
}

void MainScenePanel::SubLevel() {
    // From stage 1 the previous would be 0, so the press does nothing.
    const int previous = SaveData::Profile().LastLevel - 1;
    if (previous > 0) SelectLevel(previous);
}

void MainScenePanel::SelectLevel(int level) {
    const LevelInfo* info = FindLevel(level);
    // Returns before LastLevel is written, so the two stage buttons cannot store a stage without
    // data.
    if (!info) return;
    SaveData::Profile().LastLevel = level;
    UpdateLevel(info);
}

void MainScenePanel::TestFunction() {
    GameData::StartWorker([] {
        // Never run: only the main thread may look into the scene.
        std::vector<Action> actions;
        actions.emplace_back([] { World::Find(ConstData::cameraUIPanelName); });
    });
}

}  // namespace quorix
