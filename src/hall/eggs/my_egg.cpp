/*
 * Ties a saved egg to a pooled slot of the hall and decides what a tap on it does. InitInfo stores
 * the egg and draws its shell, count and ripeness. OpenEgg then refuses an unripe egg, offers card
 * slots when the box is full, or gives the slot back and hands the egg to GameData. ReleaseSlot
 * undoes the binding so that the slot can serve another egg.
 */
#include "hall/eggs/my_egg.h"

#include "data/rules/game_data.h"
#include "data/views/egg_picture.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/messages/message_factory.h"
#include "framework/resources/object_names.h"
#include "framework/resources/pool_mgr.h"
#include "framework/widgets/digit_row.h"

namespace quorix {

QUORIX_COMPONENT(MyEgg);

CardSlotOffer SlotOfferForEggs(std::vector<EggPtr> eggs) {
    // The accepted callback owns its list of eggs, since it runs after this function has returned.
    return {.title = "开蛋失败",
            .confirmTxt = "加加加",
            .errorSound = true,
            .accepted = [eggs = std::move(eggs)] { GameData::QueueEggsForCardSlots(eggs); },
            .declined = GameData::ClearOpenFailEggsList};
}

void MyEgg::ReleaseSlot(GameObject* slot) {
    // A binding stays on its slot until the frame ends, by when the slot may serve the next egg.
    for (MyEgg* binding : slot->GetComponentsInChildren<MyEgg>(true)) {
        binding->SetEnabled(false);
        binding->Destroy();
    }
    // InitInfo named the slot after its egg's rarity, so the pool's name is put back before the
    // slot returns.
    slot->SetName(GameObjName::eggPrefabName);
    PoolMgr::Instance().ReuseGameObject(slot);
}

void MyEgg::OnShow() {
    FindParts();
    selfBtn->onClick.Add(this, &MyEgg::OpenEgg);
}

void MyEgg::OnHide() {
    if (selfBtn) selfBtn->onClick.RemoveAll(this);
}

void MyEgg::FindParts() {
    typeList = Owner()->GetComponentInChildren<EggPicture>(true);
    numGrid = Owner()->Find("Timer/NumGrid");
    selfBtn = Owner()->GetComponentInChildren<Button>(true);
}

void MyEgg::InitInfo(EggPtr data) {
    // The hall also fills its slots while it is hidden.
    if (!IsShown()) FindParts();
    eggData = std::move(data);
    typeList->ShowEgg(*eggData);
    RefreshTimerNum(eggData->GetCount());
    ShowRipeness();
    Owner()->SetName("egg_" + eggData->BaseInfo()->Rare);
}

void MyEgg::RefreshTimerNum(int eggCount) {
    ShowDigits(numGrid, fmt::format("{}/{}", eggCount, eggData->GetEggMaxCount()));
}

void MyEgg::ShowRipeness() {
    const bool ripe = IsRipe(*eggData);
    typeList->ShowCrack(ripe);
    Owner()->Find("Halo")->SetActive(ripe);
    Owner()->Find("Timer/Ripe")->SetActive(ripe);
    // A count of 3 out of 5 fills 0.6 of the bar. A ripe egg takes 1 without dividing, so 7 out of
    // 5 does not overfill it.
    const float share =
        ripe ? 1 : static_cast<float>(eggData->GetCount()) / static_cast<float>(eggData->GetEggMaxCount());
    Owner()->Find("Timer/Fill")->GetComponent<Image>()->SetFillAmount(share);
}

void MyEgg::OpenEgg() {
    Log::Info("开蛋");
    if (!IsRipe(*eggData)) {
        ShowRefusal("现在还不能开哦，再去打几局吧!", "开蛋失败");
    } else if (GameData::GetUserCardCountResult(0)) {
        SlotOfferForEggs({eggData}).Show();
    } else {
        // The binding lives on until the frame ends, so eggData can still be read after the slot
        // is released.
        ReleaseSlot(Owner());
        GameData::AddOpenEggInfo(eggData);
    }
}

}  // namespace quorix
