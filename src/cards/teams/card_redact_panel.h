/// The team editor, "CardPartyPanel": the six slots of one of three teams above the list of all other cards.
/// A team is always saved from the tiles in its slots, so what is stored is what is shown.
#pragma once

#include <array>
#include <vector>

#include "cards/list/card_list_panel.h"
#include "cards/teams/team_selection.h"
#include "data/rules/game_data.h"

namespace quorix {

class DragCardMonster;
struct Sprite;

class CardRedactPanel : public CardListPanel, public TeamSelection {
public:
    static constexpr Color partBtnClickColor{0.7921569f, 0.28627452f, 0.28627452f, 1};
    static constexpr Color partBtnNormalColor{0.69803923f, 0.69803923f, 0.69803923f, 1};
    static constexpr std::array teamTitleShowInfos{"队伍一", "队伍二", "队伍三"};

    /// The team that is shown is the one that goes into battle.
    static inline int& teamIndex = GameData::curTeamIndex;

    CardRedactPanel();

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnShow() override;

    /// Without the empty slots.
    static std::vector<int> GetCurrentTeamMonsterCardID();
    void ResetClickCardEvents();

    // The list (card_redact_panel.cpp)

    void RefreshCardShow(int tab) override;
    void ChangeTeamRefreshCardShow(int tab);
    void UpLevelSuccessRefreshCardShow(int tab);
    void RefreshPage(int tab, int page);
    void ResetPageShow(int pageIndex);
    /// Counts the add-slot cell, which ends the last page.
    int AllPage(int tab) const override;
    void SettingEmptyGridBtnState(bool state);
    void SettingAddCardCountBtnState();
    void RefreshAllShowCardLockState();
    void RefreshBoxInfoTxt();

    // The team (card_redact_panel_team.cpp)

    void RefreshTeamMOnsterCardShow(int team);
    void RefreshPartBtnColor(int team);
    void AutomaticTeamMonsterCard(const std::vector<CardPtr>& sortMonsterCardInfo);
    void SaveTeamMonsterCardInfoAndSort();
    /// Takes a slot's tile out of the team; without `cardPosIsUpdate` it only shows the tile again.
    void CardPutback(GameObject* monsterCard, bool cardPosIsUpdate);
    void UplevelSuccessRefreshTeamInfo(const std::vector<int>& UpLevelCardIdList);
    void ShowCardTeamIncon();
    void SettingDragMonsterInfo(bool showState, const CardPtr& monsterInfo);

private:
    std::vector<int> UnlistedCardIds() const override { return GetCurrentTeamMonsterCardID(); }
    void ClearSelection() override { ResetClickCardEvents(); }
    void Close() override;
    void ShowPreviousPage() override;
    void ShowNextPage() override;
    void PutBackSelection() override;

    void OnRegisterEvents();
    void NextSortOrder();
    void ShowSortOrder();
    void ChooseTeam(int team);
    /// In slot order; the slots beyond the cards are emptied.
    void FillSlots(std::span<const CardPtr> cards);

    std::vector<Handle<Button>> partBtns;
    const Sprite* partBtnClickSprite = nullptr;
    const Sprite* partBtnNormalSprite = nullptr;
    Handle<Text> titleTxt;
    std::vector<Handle<GameObject>> teamMonsterCardHolder;
    Handle<Button> teamBtn;
    Handle<Button> addCardCountBtn;
    Handle<Button> sortRefreshBtn;
    Handle<Text> sortShowTxt;
    Handle<Text> boxInfoTxt;
    Handle<DragCardMonster> dragMonsterCard;
};

}  // namespace quorix
