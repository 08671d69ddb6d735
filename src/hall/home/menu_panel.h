/// The buttons beneath the hall. Every battle starts here, also those asked for by the arena or by an ad.
#pragma once

#include "engine/scene/component.h"

namespace quorix {

class Button;
enum class GameMode;

class MenuPanel : public Component {
public:
    void Bind(Fields& fields) override;
    void OnStart() override;
    void OnDestroy() override { OnRemoveEvents(); }

    void AddOnClickEvents();
    void OnRegsisterEvents();
    void OnRemoveEvents();

    /// Fights the chosen stage, once or for an hour.
    void EnterLevel(bool autoBattle);
    /// Tells the player when the stage or the team is missing.
    static bool CheckCanBattle();
    static bool ConfirmBattleTeamInfos();
    static void OpenBattlePanel(GameMode mode);
    void BattleHangup() { EnterLevel(true); }
    void EnterArena();

    Handle<Button> autoBtn, settingBtn, shopBtn, fusionBtn, partyBtn, battleBtn;
};

}  // namespace quorix
