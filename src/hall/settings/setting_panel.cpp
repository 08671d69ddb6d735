/*
 * Connects the buttons of the settings screen and puts the defaults back on a reset. The reset
 * goes through the profile: the defaults are written there, the labels are drawn from it, and the
 * drop-downs then select the matching entries. Leaving closes the screen and saves the user data.
 */
#include "hall/settings/setting_panel.h"

#include "data/rules/game_data.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/my_tool.h"
#include "hall/settings/fps_manager.h"

namespace quorix {

QUORIX_COMPONENT(SettingPanel);

namespace {

constexpr float kDefaultVolume = 1;

}  // namespace

void SettingPanel::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, backBtn, kuangBtn, resetBtn, musicSlider, audioSlider, languageShowTxt, fpsShowTxt);
}

void SettingPanel::OnShow() {
    GameData::GoldShowPanelOperate_Into();
}

void SettingPanel::OnStart() {
    for (Button* button : {backBtn, resetBtn}) button->onClick.Add(this, MyTool::PlayClick);
    backBtn->onClick.Add(this, &SettingPanel::BackEvents);
    resetBtn->onClick.Add(this, &SettingPanel::ResetBtnEvent);
    kuangBtn->onClick.Add(
        this, [this] { Owner()->GetComponentInChildren<FpsManager>()->SettingArrowToggleState(true); });
}

void SettingPanel::ResetBtnEvent() {
    // Raised before anything moves, because the entries that SelectStoredEntry switches would
    // otherwise count as choices of the player.
    fpsIsReset = languageIsReset = true;
    // A moving slider confirms an open list, which stores the entry selected there. The sliders
    // therefore come before the defaults below, which could otherwise be overwritten.
    musicSlider->SetValue(kDefaultVolume);
    audioSlider->SetValue(kDefaultVolume);

    UserInfo& profile = SaveData::Profile();
    profile.Language = AllEnum::LanuageType::Chinese;
    languageShowTxt->SetText(GameData::GetShowLanguage(profile.Language));
    profile.UserFpsType = AllEnum::FpsType::High;
    fpsShowTxt->SetText(GameData::GetShowFps(profile.UserFpsType));
    for (DropDown* list : Owner()->GetComponentsInChildren<DropDown>()) list->SelectStoredEntry();
}

void SettingPanel::BackEvents() {
    GameData::GoldShowPanelOperate_Exit();
    MyTool::CloseUIPanel(UIPanelName::settingPanel);
    GameData::SaveUserData(/*tipIs=*/false);
}

}  // namespace quorix
