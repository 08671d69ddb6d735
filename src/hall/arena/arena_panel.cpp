/*
 * Wires the buttons of the arena screen, draws both teams and decides whether a fight may start.
 * Each showing begins a new matching and selects the first team; hiding ends the matching but
 * leaves a found opponent in `GameData` for the battle. `teamIndex` is the shared state: the team
 * tiles, the plate colors and the check before a fight all follow it.
 */
#include "hall/arena/arena_panel.h"

#include <fmt/core.h>

#include <array>

#include "data/rules/game_data.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/events/delegate_mgr.h"
#include "framework/messages/message_factory.h"
#include "framework/my_tool.h"
#include "hall/arena/arena_card_monster.h"

namespace quorix {

QUORIX_COMPONENT(ArenaPanel);

namespace {

constexpr Color partBtnClickColor = Color::Hex(0xCA4949);
constexpr Color partBtnNormalColor = Color::Hex(0xB2B2B2);
constexpr std::array teamTitleShowInfos = {"队伍一", "队伍二", "队伍三"};

void ShowTeam(const TeamCards& team, const TeamSlots& slots) {
    // The old tiles go back first, or they would pile up under the new ones.
    EmptySlots(slots);
    for (size_t slot = 0; slot < std::min(team.size(), slots.size()); ++slot) {
        const CardPtr& card = team[slot];
        // Such a place stays empty, and later cards do not move up: a team of card, none, card
        // fills the first and third slots.
        if (!card || card->MID <= 0 || card->ID <= 0) continue;
        GameObject* tile = MyTool::TakeFromPool(GameObjName::arenaCardMonster, slots[slot]);
        tile->GetComponent<ArenaCardMonster>()->InitInfo(card);
    }
}

}  // namespace

void ArenaPanel::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, resetArenaBtn, backBtn, fighBtn, UserPartBtns, rankIcon, rankDefaultIcon,
                  allRankIcons, everyTask, ArenaUserNameTxt, ArenaUserRankTxt, ArenaUserCardParents,
                  UserCardParents, UserCurrentTeamTitle, FindOP, FindOPTxt);
}

void ArenaPanel::OnCreate() {
    // Every button of the panel goes through here, so each plays the click sound before its
    // action.
    const auto onPress = [this](Button& button, Action action) {
        button.onClick.Add(this, [action = std::move(action)] {
            MyTool::PlayClick();
            action();
        });
    };
    // Another opponent can be asked for only once one has been found in this showing; until then
    // this is a plain search.
    onPress(*resetArenaBtn, [this] { SearchAgain(/*changeIs=*/!LastEnemyDeviceId.empty()); });
    onPress(*backBtn, [] { MyTool::CloseUIPanel(UIPanelName::arenaPanel); });
    onPress(*fighBtn, [this] { FighEvent(); });
    for (int index = 0; index < std::ssize(UserPartBtns); ++index) {
        onPress(*UserPartBtns[index], [this, index] {
            // A press on the team already chosen would only redraw the same tiles.
            if (index != teamIndex) ChooseTeam(index);
        });
    }
    OnRegisterEvents();
}

void ArenaPanel::OnRegisterEvents() {
    DelegateMgr::Instance().updateUserArenaTimes.Add(this, &ArenaPanel::UpdatEveryTaskShow);
}

void ArenaPanel::OnShow() {
    // Forgets the opponent of the last showing, so the reset button does not exclude a player from
    // back then.
    LastEnemyDeviceId.clear();
    ArenaEvent();
    UpdatEveryTaskShow();
    HideTeamCards(ArenaUserCardParents);
    ChooseTeam(0);
}

void ArenaPanel::OnHide() {
    EndMatching();
}

void ArenaPanel::ChooseTeam(int index) {
    // Has to be set first: `RefreshTeamCardsShow_User` passes this member, not its argument, to
    // `UpdateUserFightCardInfos`.
    teamIndex = index;
    RefreshTeamCardsShow_User(index);
    RefreshPartBtnColor(index);
}

void ArenaPanel::RefreshTeamCardsShow_User(int teamIndexTemp) {
    GameData::UpdateUserFightCardInfos(teamIndex);
    ShowTeam(GameData::GetTeamCards(teamIndexTemp), UserCardParents);
}

void ArenaPanel::RefreshTeamCardsShow_ArenaUser() {
    ShowTeam(GameData::ArenaUserMonsterInfos, ArenaUserCardParents);
}

void ArenaPanel::RefreshPartBtnColor(int teamIndexTemp) {
    for (int index = 0; index < std::ssize(UserPartBtns); ++index) {
        const Handle<Image> plate = UserPartBtns[index]->Owner()->GetComponent<Image>();
        plate->SetColor(index == teamIndexTemp ? partBtnClickColor : partBtnNormalColor);
    }
    // `at` throws past the third title, so the screen can have no more than three team buttons.
    UserCurrentTeamTitle->SetText(teamTitleShowInfos.at(teamIndexTemp));
}

void ArenaPanel::UpdatEveryTaskShow() {
    everyTask->SetText(fmt::format("{}/{}", SaveData::Profile().arenaTimes, ConstData::arenaMaxTimes));
}

std::vector<int> ArenaPanel::GetCurrentTeamMonsterCardID() const {
    std::vector<int> ids;
    for (const int id : SaveData::Profile().Team(teamIndex)) {
        // Entries of 0 or less are not cards. A team of 12, 0, 7 gives 12, 7.
        if (id > 0) ids.push_back(id);
    }
    return ids;
}

bool ArenaPanel::IsCanArena() const {
    if (!GetCurrentTeamMonsterCardID().empty()) return true;
    ShowRefusal("操作失败，请先正确选择您的出战阵容，在进行其他相关操作.", "操作提示");
    return false;
}

void ArenaPanel::FighEvent() {
    // The opponent is checked before the player's own team, so without one the player is offered a
    // new search whatever the team holds.
    if (!GetArenaResult()) {
        OfferSearchAgain("开战提示", "当前未匹配到玩家，请稍后再尝试!");
    } else if (IsCanArena()) {
        DelegateMgr::Instance().startBattle();
    } else {
        ShowRefusal("开战失败，请先正确选择您的出战阵容，在进行其他相关操作.", "开战提示");
    }
}

}  // namespace quorix
