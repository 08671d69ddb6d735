/*
 * Fills the hall's nests and opens the eggs on show together. EggsOnShow decides which eggs count,
 * and both the drawing and the opening go through it, so the eggs in the nests are the ones that
 * get opened. A refresh empties the grid and builds it anew from the saved list.
 */
#include <algorithm>

#include "data/rules/game_data.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "framework/events/delegate_mgr.h"
#include "framework/messages/message_factory.h"
#include "framework/my_tool.h"
#include "hall/eggs/my_egg.h"
#include "hall/home/main_scene_panel.h"

namespace quorix {

namespace {

std::vector<EggPtr> EggsOnShow() {
    std::vector<EggPtr> eggs = SaveData::Eggs().GetInfos().InfosList;
    // Trims the copy, not the saved list. Were the limit 4, a player with 6 eggs would see and
    // open the first 4.
    if (std::ssize(eggs) > ConstData::eggMaxShowCount) eggs.resize(ConstData::eggMaxShowCount);
    return eggs;
}

}  // namespace

void MainScenePanel::RefreshEggsInfo() {
    HideAllEggs();
    for (const EggPtr& egg : EggsOnShow()) {
        MyTool::TakeFromPool(GameObjName::eggPrefabName, EggGrid)->AddComponent<MyEgg>()->InitInfo(egg);
    }
}

void MainScenePanel::HideAllEggs() {
    for (GameObject* slot : EggGrid->Children()) MyEgg::ReleaseSlot(slot);
}

bool MainScenePanel::OpenAGroupEggIsOpenAd() {
    // With no eggs all_of is true, so the answer is false.
    return !std::ranges::all_of(EggsOnShow(), [](const EggPtr& egg) { return IsRipe(*egg); });
}

void MainScenePanel::OpenAGroupEgg() {
    GameData::AddOpenEggInfo(EggsOnShow());
    RefreshEggsInfo();
}

// The order of the checks matters: eggs before room, and room before ripeness. An advertisement is
// therefore not offered while the box cannot take the cards.
void MainScenePanel::OnOpenAllPressed() {
    const std::vector<EggPtr> listTemp = EggsOnShow();
    if (listTemp.empty()) {
        Log::Info("当前没有蛋开");
        ShowRefusal("没有怪物蛋可以打开!", "警告");
    } else if (GameData::GetUserCardCountResult(static_cast<int>(listTemp.size()))) {
        CardSlotOffer offer = SlotOfferForEggs(listTemp);
        offer.content = "卡牌卡槽数量已达上限，是否解锁额外道具栏？";
        offer.refusalTitle = "温馨提示";
        offer.Show();
    } else if (OpenAGroupEggIsOpenAd()) {
        const auto playVideo = [] { DelegateMgr::Instance().adPlayEvent(ConstData::adId_1); };
        GameData::AdvisingTipCallBack("蛋一键全开", "是否要看广告全开所有蛋？", playVideo, {}, kDialogSilent,
                                      "请给我开", "不要");
    } else {
        OpenAGroupEgg();
    }
}

}  // namespace quorix
