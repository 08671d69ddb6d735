/*
 * Connects the three buttons of the pause screen. Resuming closes the panel and then puts the
 * battle back into GameState::Start, leaving asks for confirmation first, and the third button
 * opens the prize panel.
 */
#include "battle/screens/pause_panel.h"

#include "battle/flow/battle_system.h"
#include "engine/ui/button.h"
#include "framework/messages/message_factory.h"
#include "framework/my_tool.h"

namespace quorix {

QUORIX_COMPONENT(PausePanel);

void PausePanel::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, ResumeBtn, ExitGameBtn, ShowAwardBtn);
}

void PausePanel::OnStart() {
    ResumeBtn->onClick.Add(this, &PausePanel::ResumeGame);
    ExitGameBtn->onClick.Add(this, &PausePanel::ExitGame);
    ShowAwardBtn->onClick.Add(this, &PausePanel::ShowAward);
}

void PausePanel::ResumeGame() {
    MyTool::PlayClick();
    // The panel is closed by the name of its own object, so that name must match its panel name.
    MyTool::CloseUIPanel(Owner()->Name());
    BattleSystem::Instance().SetGameState(GameState::Start);
}

void PausePanel::ExitGame() {
    MyTool::PlayClick();
    // The battle ends only in the callback, not on the press itself. The second callback is empty,
    // so turning the dialog down changes nothing here.
    MessageFactory::CreateDilaog(
        "是否返回主场景?", "提示", DialogResult::ConfirmAndCancel, [] { BattleSystem::Instance().EndGame(); },
        {}, kDialogSilent, "确认", "关闭");
}

void PausePanel::ShowAward() {
    MyTool::PlayClick();
    MyTool::OpenUIPanel(UIPanelName::viewFallPrizePanel);
}

}  // namespace quorix
