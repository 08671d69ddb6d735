/*
 * Opens eggs into cards, ripens them and keeps those that wait for card slots. Both AddOpenEggInfo
 * overloads go through OpenEggs, which tries the eggs one by one with OpenEgg, saves cards before
 * eggs and then shows the panel. QueueEggsForCardSlots marks eggs and lists them in
 * OpenEggFailEggInfos; OpenEggOpenFailEggs later opens those that still bear the mark.
 */
#include <utility>

#include "data/rules/game_data.h"
#include "engine/core/log.h"
#include "framework/events/delegate_mgr.h"
#include "framework/my_tool.h"
#include "net/client/save_keys.h"
#include "net/client/save_queue.h"

namespace quorix {
namespace {

/// False when the egg stays with the player, or is no longer the player's.
bool OpenEgg(const EggPtr& egg) {
    // A waiting egg that is opened in another way loses its mark here, so OpenEggOpenFailEggs will
    // pass it over.
    egg->AddIsOpenFail = false;
    // Room is checked before the removal, so a full box costs no egg; a failed removal stops an
    // egg from hatching twice.
    if (GameData::GetUserCardCountResult(1) || !SaveData::Eggs().ReMoveOne(egg, false)) return false;
    GameData::openEggs.push_back(egg);
    return GameData::GetEggOpenMOnsterProbability(*egg, false) != nullptr;
}

void OpenEggs(const std::vector<EggPtr>& eggs, const char* noCardLine) {
    bool madeCard = false;
    // The operator does not short-circuit, so the eggs after a success are opened too.
    for (const EggPtr& egg : eggs) madeCard |= OpenEgg(egg);

    // The cards are saved first of all, so that neither a crash nor a fault in a screen can cost them, and
    // the eggs only once the cards are confirmed: cut short, the opening leaves the eggs rather than nothing.
    if (madeCard) {
        GameData::SaveUserMonsterCardData(false);
        SaveQueue::Hold(save_key::kEggs, save_key::kCards);
    }
    GameData::SaveUserMonsterEggData(false);

    if (GameData::openMonsterInfos.empty()) {
        Log::Info("{}", noCardLine);
    } else {
        MyTool::OpenUIPanel(UIPanelName::openEggPanel);
    }
    DelegateMgr::Instance().refreshEggsInfo();
}

}  // namespace

void GameData::UpdateUserAllEggCount() {
    const auto& eggs = SaveData::Eggs().GetInfos().InfosList;
    if (eggs.empty()) return;
    for (const EggPtr& egg : eggs) {
        // A fresh egg just loses its mark: with newIs "1" the first call leaves the count alone,
        // and the second adds 1.
        if (std::exchange(egg->newIs, "0") == "0") egg->SetCount(egg->GetCount() + 1);
    }
    SaveUserMonsterEggData(false);
}

bool GameData::GetUserEggCountResult() {
    return SaveData::Eggs().IsFull();
}

int GameData::GetEggMaxCount(const std::string& eggRare) {
    return UserEggInfo::MaxCountOf(eggRare);
}

Color GameData::GetEggIconColor(const UserEggInfo* eggInfo) {
    return eggInfo ? eggInfo->Tint() : UserEggInfo{}.Tint();
}

CardPtr GameData::GetEggOpenMOnsterProbability(const UserEggInfo& openEggInfo, bool dataIsSave) {
    if (GetUserCardCountResult(1)) return nullptr;
    const CardPtr card = openEggInfo.Hatch();
    if (!card) return nullptr;
    Log::Info("Get MonsterCard ID: {}===Rare=={}", card->MID, card->BaseInfo()->rare);
    GrantCard(card, AllEnum::MonsterOrginType::OpenEgg, dataIsSave);
    return card;
}

void GameData::AddOpenEggInfo(std::vector<EggPtr> openEggInfos) {
    OpenEggs(openEggInfos, "Open Egg no have get MonsterCard");
}

void GameData::AddOpenEggInfo(EggPtr openEggInfos) {
    OpenEggs({std::move(openEggInfos)}, "Open Egg no have Get MonsterCard");
}

// Does not set the mark itself; OpenEggOpenFailEggs throws out an egg that lacks it.
void GameData::AddOpenFailEggsList(EggPtr userEgg) {
    OpenEggFailEggInfos.push_back(std::move(userEgg));
}

void GameData::ClearOpenFailEggsList() {
    for (const EggPtr& egg : std::exchange(OpenEggFailEggInfos, {})) egg->AddIsOpenFail = false;
}

void GameData::QueueEggsForCardSlots(const std::vector<EggPtr>& eggs) {
    ClearOpenFailEggsList();
    for (const EggPtr& egg : eggs) {
        // The old mark is read while the new one is set, so an egg listed twice is queued once.
        if (!std::exchange(egg->AddIsOpenFail, true)) AddOpenFailEggsList(egg);
    }
}

void GameData::OpenEggOpenFailEggs() {
    // The list is emptied before the opening, so the same eggs are not taken again.
    std::vector<EggPtr> waiting = std::exchange(OpenEggFailEggInfos, {});
    std::erase_if(waiting, [](const EggPtr& egg) { return !egg->AddIsOpenFail; });
    if (waiting.empty()) return;
    Log::Info("一键全开卡槽不够，增加卡槽同时打开蛋==");
    AddOpenEggInfo(std::move(waiting));
}

}  // namespace quorix
