/*
 * Sums up the drops recorded in GameData::allFallPrizeInfos as one counted tile per kind of card
 * and per rarity of egg, plus one for the gold. OnShow needs its three steps in order: InitData
 * regroups the records, HideAllItems returns the old tiles to the pool, and ShowFallPrize takes
 * new ones from it. The groups built by the first step are the sole input of the last.
 */
#include "battle/drops/view_fall_prize_panel.h"

#include <algorithm>

#include "battle/drops/drop_tiles.h"
#include "data/rules/game_data.h"
#include "engine/ui/button.h"
#include "framework/my_tool.h"
#include "framework/resources/pool_mgr.h"

namespace quorix {
namespace {

template <class Key>
void AddToGroup(ViewFallPrizePanel::Groups<Key>& groups, const Key& key, const FallPrizeInfo& drop) {
    // A linear search in a vector keeps the groups in order of arrival: kinds 7, 3, 7 give a group
    // 7 with two drops, then a group 3 with one.
    const auto group = std::ranges::find_if(groups, [&](const auto& entry) { return entry.first == key; });
    if (group == groups.end()) {
        groups.push_back({key, {drop}});
    } else {
        group->second.push_back(drop);
    }
}

bool IsCard(const FallPrizeInfo& drop) {
    return drop.fallPrizeType == ConstData::fallPrize_MosterCard;
}

bool IsEgg(const FallPrizeInfo& drop) {
    return drop.fallPrizeType == ConstData::fallPrize_Egg;
}

bool IsNewCard(const FallPrizeInfo& drop) {
    // Dereferences the card, so it may be asked only about drops that InitData has put into a card
    // group.
    return drop.monsterInfo->newIs == 1;
}

}  // namespace

QUORIX_COMPONENT(ViewFallPrizePanel);

void ViewFallPrizePanel::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, backBtn, prizeParent, goldParent, emptyNote_, fallGoldPrefabName);
}

void ViewFallPrizePanel::OnCreate() {
    AddOnClickEvents();
}

void ViewFallPrizePanel::OnShow() {
    InitData();
    HideAllItems();
    ShowFallPrize();
}

void ViewFallPrizePanel::InitData() {
    fallCardPrizeDic.clear();
    fallEggPrizeDic.clear();
    fallGoldNum = 0;
    for (const FallPrizeInfo& drop : GameData::allFallPrizeInfos) {
        // A drop without its record joins no group, which lets the tile code dereference the
        // record unchecked. Its gold still counts below.
        if (IsCard(drop) && drop.monsterInfo) AddToGroup(fallCardPrizeDic, drop.monsterInfo->MID, drop);
        if (IsEgg(drop) && drop.eggBaseInfo) AddToGroup(fallEggPrizeDic, drop.eggBaseInfo->Rare, drop);
        if (IsCard(drop) || IsEgg(drop)) fallGoldNum += drop.fallGoldNum;
    }
}

void ViewFallPrizePanel::HideAllItems() const {
    PoolMgr::Instance().ReuseChildren(prizeParent);
    PoolMgr::Instance().ReuseChildren(goldParent);
}

void ViewFallPrizePanel::ShowFallPrize() const {
    for (const auto& [kind, drops] : fallCardPrizeDic) {
        // The first drop stands for its group, but the tile is marked new if at least one drop in
        // the group is.
        InstantiateItem(drops.front(), static_cast<int>(drops.size()), std::ranges::any_of(drops, IsNewCard));
    }
    for (const auto& [rare, drops] : fallEggPrizeDic) {
        InstantiateItem(drops.front(), static_cast<int>(drops.size()), false);
    }
    InstantiateGold(fallGoldNum);
    // Gold lies under goldParent and is not counted, so gold alone leaves the note visible.
    emptyNote_->SetActive(prizeParent->ChildCount() == 0);
}

void ViewFallPrizePanel::InstantiateItem(const FallPrizeInfo& prizeInfo, int num, bool newIs) const {
    if (IsCard(prizeInfo)) InstantiateMonSterCard(prizeInfo, num, newIs);
    if (IsEgg(prizeInfo)) InstantiateEgg(prizeInfo, num);
}

void ViewFallPrizePanel::InstantiateMonSterCard(const FallPrizeInfo& prizeInfo, int num, bool newIs) const {
    const GameObject* tile = MyTool::TakeFromPool(GameObjName::fallPrize_MonsterCard, prizeParent);
    tile->GetComponent<ViewCardMonster>()->InitInfo(prizeInfo.monsterInfo, num, newIs);
}

void ViewFallPrizePanel::InstantiateEgg(const FallPrizeInfo& prizeInfo, int num) const {
    const GameObject* tile = MyTool::TakeFromPool(GameObjName::fallPrize_Egg, prizeParent);
    tile->GetComponent<ViewFallEgg>()->InitInfo(*prizeInfo.eggBaseInfo, num);
}

void ViewFallPrizePanel::InstantiateGold(int goldNum) const {
    if (goldNum <= 0) return;
    MyTool::TakeFromPool(fallGoldPrefabName, goldParent)->GetComponent<ViewFallGold>()->InitInfo(goldNum);
}

void ViewFallPrizePanel::AddOnClickEvents() {
    backBtn->onClick.Add(this, &ViewFallPrizePanel::ResumeGame);
}

void ViewFallPrizePanel::ResumeGame() {
    MyTool::PlayClick();
    MyTool::CloseUIPanel(UIPanelName::viewFallPrizePanel);
}

}  // namespace quorix
