/*
 * Decides whether a card fits and puts granted ones into the store. GrantCard runs the whole path:
 * room check, origin, first-of-its-kind check, store, then openMonsterInfos for the panel. The
 * capacity lives in the profile and is raised with UpdateUserCardCount, while the cards live in
 * SaveData::Cards().
 */
#include <algorithm>

#include "data/player/saturate.h"
#include "data/rules/game_data.h"
#include "engine/core/log.h"
#include "framework/events/delegate_mgr.h"

namespace quorix {

bool GameData::GetUserCardCountResult(int offsetValue) {
    return SaveData::Cards().IsFullFor(offsetValue);
}

int GameData::UpdateUserCardCount(int offsetValue) {
    UserInfo& profile = SaveData::Profile();
    // Zero or less changes nothing, so such a call just reads the capacity.
    if (offsetValue > 0) {
        profile.SetUserCardCount(SaturatingSum(profile.GetUserCardCount(), offsetValue));
        DelegateMgr::Instance().refreshBoxInfoTxt();
        DelegateMgr::Instance().refreshBoxInfoTxt_CardParty();
        SaveUserData(false);
    }
    return profile.GetUserCardCount();
}

bool GameData::UserCardCountIsMax() {
    return SaveData::Profile().GetUserCardCount() >= ConstData::userCardMaxCount;
}

void GameData::SaveGetNewCard(const CardPtr& curGetCardInfo) {
    if (!CardIsNew(curGetCardInfo->MID)) return;
    curGetCardInfo->newIs = 1;
    GetNewCardInfos.push_back(curGetCardInfo);
}

// Looks for stored cards of this kind, so once the card itself is stored the answer is false.
bool GameData::CardIsNew(int cardId) {
    return std::ranges::count(SaveData::Cards().GetInfos().InfosList, cardId, &UserMonsterInfo::MID) == 0;
}

void GameData::ResetAllCardsNewIconState() {
    for (const CardPtr& card : SaveData::Cards().GetInfos().InfosList) card->newIs = 0;
    Log::Info("卡牌数量：{}", SaveData::Cards().Count());
    SaveUserMonsterCardData(false);
}

bool GameData::GrantCard(const CardPtr& card, AllEnum::MonsterOrginType origin, bool dataIsSave) {
    // Comes first because SaveGetNewCard below already adds to GetNewCardInfos.
    if (GetUserCardCountResult(1)) return false;
    card->Orgin = origin;
    SaveGetNewCard(card);
    if (!SaveData::Cards().AddOne(card, dataIsSave)) return false;
    openMonsterInfos.push_back(card);
    return true;
}

}  // namespace quorix
