/// The arena screen: finds an opponent, lets the player pick a team, and asks the menu for the battle.
/// The battle reads both teams from GameData, so a matching never outlasts the showing that started it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/player/arena_records.h"
#include "data/player/key_reply.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "framework/widgets/waiting_dots.h"
#include "hall/arena/arena_views.h"
#include "net/client/worker_result.h"

namespace quorix {

class Button;
class Image;
class Text;

class ArenaPanel : public Component {
public:
    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnShow() override;
    void OnUpdate() override;
    void OnHide() override;

    // Teams and the fight (arena_panel.cpp)

    void RefreshTeamCardsShow_User(int teamIndexTemp);
    void RefreshTeamCardsShow_ArenaUser();
    static void HideTeamCards(const TeamSlots& cardParents) { EmptySlots(cardParents); }
    void RefreshPartBtnColor(int teamIndexTemp);
    void UpdatEveryTaskShow();
    std::vector<int> GetCurrentTeamMonsterCardID() const;
    /// Tells the player when the chosen team is empty.
    bool IsCanArena() const;
    void FighEvent();

    // Matching (arena_panel_matching.cpp)

    void ArenaEvent();
    /// `changeIs` asks for another opponent than the last.
    void ResetArenaEvent(bool changeIs);
    /// Sends one request and looks whether any has been answered; if not, tries again a second later.
    void GetArenaUserCardData(bool changeIs);
    /// False for a reply that cannot be read, which changes nothing.
    bool ParsingUserCardData(const std::string& dataInfo);
    void CancelArena();
    /// An opponent with a card that can fight is held.
    static bool GetArenaResult();

    void SettingFindOPState(bool state);
    void PlayArenaAnim();
    void CancelArenaAnim();
    void ArenaAnim();

private:
    void OnRegisterEvents();
    void ChooseTeam(int index);
    void BeginMatching(bool changeIs);
    void EndMatching();
    void SearchAgain(bool changeIs);
    void OfferSearchAgain(const std::string& title, const std::string& content);
    void AwaitOpponentDisplay();
    void ShowOpponent();
    void DropPendingOpponent();
    void ClearOpponentBanner();
    void WatchForFailure();
    void StepDots();

    Handle<Button> resetArenaBtn;
    Handle<Button> backBtn;
    Handle<Button> fighBtn;
    std::vector<Handle<Button>> UserPartBtns;
    Handle<Image> rankIcon;
    const Sprite* rankDefaultIcon = nullptr;
    std::vector<const Sprite*> allRankIcons;
    Handle<Text> everyTask;
    Handle<Text> ArenaUserNameTxt;
    Handle<Text> ArenaUserRankTxt;
    TeamSlots ArenaUserCardParents;
    TeamSlots UserCardParents;
    Handle<Text> UserCurrentTeamTitle;
    Handle<GameObject> FindOP;
    Handle<Text> FindOPTxt;

    int teamIndex = 0;

    bool startArena = false;
    /// The requests of this matching.
    int GetDataTimes = 0;
    bool arenaFailTip = false;
    std::string LastEnemyDeviceId;
    std::optional<Opponent> AreanUserInfosInstance;
    /// The display of a found opponent. It runs when `displayDelay_` and `nickNameMark_` are both over.
    Action ArenaSuccessCallBack;
    RoutineHandle displayDelay_;
    WorkerResult<KeyReply> nickNameMark_;

    bool playIsArenaAnim = false;
    float areanAnimTimer = 0;
    WaitingDots ArenaStr;
};

}  // namespace quorix
