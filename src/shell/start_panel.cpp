/*
 * Sorts the monsters and applies the player's frame rate as the title screen shows, then after
 * four seconds swaps that screen for the menu and main scene panels and loads the main scene.
 */
#include "shell/start_panel.h"

#include "data/rules/game_data.h"
#include "engine/scene/fields.h"
#include "framework/const_data.h"
#include "framework/my_tool.h"

namespace quorix {

QUORIX_COMPONENT(StartPanel);
QUORIX_COMPONENT(StartPanelAnimEvents);

void StartPanel::OnShow() {
    GameData::MonsterClassify();
    MyTool::SettingCurrentFps(GameData::GetFps(SaveData::Profile().UserFpsType));
    // StartGame is static and reads no member, so the delayed call needs nothing from this panel.
    Invoke(kSecondsOnScreen, StartGame);
}

void StartPanel::StartGame() {
    MyTool::CloseUIPanel(UIPanelName::startPanel);
    MyTool::OpenUIPanel(UIPanelName::menuPanel);
    MyTool::OpenUIPanel(UIPanelName::mainScenePanel);
    MyTool::LoadScene(SceneName::MainScene);
}

void StartPanelAnimEvents::Bind(Fields& fields) {
    fields.Method("PlayAudio", Action(PlayAudio));
}

void StartPanelAnimEvents::PlayAudio() {
    MyTool::PlayAudio(ConstData::getItemAudioName);
}

}  // namespace quorix
