// The team editor's tabs and slots.
#include <algorithm>

#include "cards/teams/card_redact_panel.h"
#include "cards/teams/drag_card_monster.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/resources/pool_mgr.h"

namespace quorix {

std::vector<int> CardRedactPanel::GetCurrentTeamMonsterCardID() {
    Log::Info("组队位置区间：{}  {}", teamIndex * UserInfo::kTeamSize, (teamIndex + 1) * UserInfo::kTeamSize);
    std::vector<int> ids;
    for (const int id : SaveData::Profile().Team(teamIndex)) {
        // Zero marks an empty slot. Skipping it loses the positions: a team stored as 12, 0, 7
        // comes back as 12, 7, so an index into the result is not a slot number.
        if (id > 0) ids.push_back(id);
    }
    return ids;
}

void CardRedactPanel::ChooseTeam(int team) {
    if (team == teamIndex) return;
    // This writes GameData::curTeamIndex through the reference. It comes before the refreshes
    // because GetCurrentTeamMonsterCardID, which UnlistedCardIds returns, reads the index and
    // takes no argument.
    teamIndex = team;
    RefreshTeamMOnsterCardShow(team);
    ChangeTeamRefreshCardShow(0);
    RefreshPartBtnColor(team);
}

void CardRedactPanel::RefreshPartBtnColor(int team) {
    for (int tab = 0; tab < std::ssize(partBtns); ++tab) {
        Image* image = partBtns[tab]->Owner()->GetComponent<Image>();
        image->SetSprite(tab == team ? partBtnClickSprite : partBtnNormalSprite);
        image->SetColor(tab == team ? partBtnClickColor : partBtnNormalColor);
    }
    titleTxt->SetText(teamTitleShowInfos.at(team));
}

void CardRedactPanel::RefreshTeamMOnsterCardShow(int team) {
    FillSlots(GameData::GetTeamCards(team));
}

// A null card leaves its slot empty, so cards A, null, B fill slots 0 and 2. Cards beyond the last
// slot are ignored.
void CardRedactPanel::FillSlots(std::span<const CardPtr> cards) {
    for (size_t index = 0; index < teamMonsterCardHolder.size(); ++index) {
        GameObject* slot = teamMonsterCardHolder[index];
        // The old tile has to go first, since PlaceInSlot does not clear the slot.
        PoolMgr::Instance().ReuseChildren(slot);
        if (index < cards.size() && cards[index]) PlaceInSlot(*TakeTile(cards[index], slot), *slot);
    }
}

void CardRedactPanel::AutomaticTeamMonsterCard(const std::vector<CardPtr>& sortMonsterCardInfo) {
    for (const CardPtr& card : sortMonsterCardInfo) {
        if (card) Log::Info("自动组队：{}", card->ID);
    }
    // The slots are filled before saving because the save reads the team back from their tiles.
    FillSlots(sortMonsterCardInfo);
    SaveTeamMonsterCardInfoAndSort();
}

void CardRedactPanel::SaveTeamMonsterCardInfoAndSort() {
    std::vector<CardPtr> team;
    for (const GameObject* slot : teamMonsterCardHolder) {
        const GameObject* tile = TileIn(*slot);
        // Null stands for an empty slot and keeps each index equal to its slot number.
        team.push_back(tile ? CardOf(*tile) : nullptr);
    }
    GameData::SaveUserTeamInfo(team, teamIndex);
    RefreshCardShow(0);
    Log::Info("刷新卡牌显示===");
}

void CardRedactPanel::PutBackSelection() {
    if (curDragCardOne && !LiesInList(*curDragCardOne)) CardPutback(curDragCardOne, true);
    ResetClickCardEvents();
}

void CardRedactPanel::CardPutback(GameObject* monsterCard, bool cardPosIsUpdate) {
    if (!monsterCard) return;
    // A tile's slot is known only by its parent, so it is looked up while the tile still hangs
    // there.
    const auto slot =
        std::ranges::find(teamMonsterCardHolder, monsterCard->Parent(), &Handle<GameObject>::Get);
    if (!cardPosIsUpdate) {
        monsterCard->SetActive(true);
    } else if (slot != teamMonsterCardHolder.end()) {
        const auto slotIndex = slot - teamMonsterCardHolder.begin();
        // Only this one entry is cleared in the profile; the other slots are not read again. The
        // log gives the flat position: slot 2 of team 1, at six slots a team, is 8.
        SaveData::Profile().Team(teamIndex)[slotIndex] = 0;
        Log::Info("重置队伍位置：{}", teamIndex * UserInfo::kTeamSize + slotIndex);
        GameData::SaveUserData(false);

        // The card is read from the tile before the tile returns to the pool. The list is rebuilt
        // only if the current tab would show the card.
        const bool joinsList = MatchesTab(*CardOf(*monsterCard), curOnToggleIndex);
        PoolMgr::Instance().ReuseGameObject(monsterCard);
        if (joinsList) RefreshCardShow(0);
    }
    SettingAddCardCountBtnState();
}

void CardRedactPanel::UplevelSuccessRefreshTeamInfo(const std::vector<int>& UpLevelCardIdList) {
    if (UpLevelCardIdList.empty()) return;
    for (const int id : UpLevelCardIdList) {
        // The replacement runs over the stored slots of all teams, not just the shown one.
        std::ranges::replace(SaveData::Profile().userMonsterCardTeamInfos, id, 0);
    }
    // The picks are reset before the slots are refilled, which hands the tiles in them back to the
    // pool.
    ResetClickCardEvents();
    RefreshTeamMOnsterCardShow(teamIndex);
    GameData::SaveUserData(false);
    GameData::SaveUserMonsterCardData(false);
}

void CardRedactPanel::ShowCardTeamIncon() {
    for (const GameObject* slot : teamMonsterCardHolder) {
        if (const GameObject* tile = TileIn(*slot)) tile->GetComponent<CardTile>()->SettingLockIconState();
    }
}

void CardRedactPanel::SettingDragMonsterInfo(bool showState, const CardPtr& monsterInfo) {
    GameObject* floating = dragMonsterCard->Owner();
    floating->SetActive(showState);
    if (showState) {
        dragMonsterCard->MoveToPointer();
        dragMonsterCard->InitInfo(monsterInfo);
    } else {
        floating->SetLocalPosition({});
    }
}

}  // namespace quorix
