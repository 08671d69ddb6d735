/*
 * Hands out a bag of random eggs when the panel's pop-in ends, then records the gift as taken.
 * Each icon stands for one egg, as far as the store has room. The button gives nothing itself; it
 * opens the egg group and closes the panel.
 */
#include "hall/eggs/big_gift_bag_panel.h"

#include "data/design/static_data_root.h"
#include "data/rules/game_data.h"
#include "engine/core/random.h"
#include "engine/scene/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/events/delegate_mgr.h"
#include "framework/my_tool.h"

namespace quorix {

QUORIX_COMPONENT(BigGiftBagPanel);

namespace {

constexpr float kPopInSeconds = 0.5f;

struct EggChance {
    int highestRoll;
    int kind;
};
constexpr int kHighestRoll = 1000;
// The bounds must rise, as `GetEggID` takes the first that the roll does not exceed. Of 1000
// rolls, 1 to 5 give kind 4, 6 to 75 kind 3, 76 to 250 kind 2, and the other 750 the common egg.
constexpr EggChance kRareEggs[] = {{5, 4}, {75, 3}, {250, 2}};
constexpr int kCommonEgg = 1;

}  // namespace

void BigGiftBagPanel::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, kuangObj, allEggIcons, allEggSprites, getBtn);
}

void BigGiftBagPanel::OnCreate() {
    kuangObj->SetLocalScale(0);
    Tweens::Scale(kuangObj, Vec3{1, 1, 0}, kPopInSeconds).OnComplete([this] {
        ShowBigBag();
        // After the eggs, or a player who leaves during the pop-in would never get them.
        GameData::SetUserInfo(GameData::deviceOnlyLogo, ConstData::BigGiftBag, "1", false);
    });
    AddOnClickEvents();
}

void BigGiftBagPanel::AddOnClickEvents() {
    getBtn->onClick.Add(this, [] {
        DelegateMgr::Instance().openGroupEgg();
        MyTool::CloseUIPanel(UIPanelName::bigGiftBagPanel);
    });
}

void BigGiftBagPanel::ShowBigBag() {
    UserEggData& store = SaveData::Eggs();
    if (store.IsFull()) return;
    for (const auto& icon : allEggIcons) {
        // Asked again for each icon, since every egg added takes up room.
        if (store.IsFull()) break;
        const int kind = GetEggID();
        const EggBaseInfo* design = StaticDataRoot::Instance().GetEggBaseData().GetInfoById(kind);
        // A kind without a design gives no egg and leaves its icon as it was.
        if (!design) continue;
        // Past the store's add, whose event would have the hall warn of full nests behind the gift.
        store.GetInfos().InfosList.push_back(std::make_shared<UserEggInfo>(*design));
        // Kinds count from 1 and sprites from 0, so kind 4 takes the sprite at 3.
        icon->SetSprite(allEggSprites.at(static_cast<size_t>(kind - 1)));
        icon->Owner()->SetActive(true);
    }
    // The eggs went in without an event, so one refresh announces them all.
    DelegateMgr::Instance().refreshEggsInfo();
    GameData::SaveUserMonsterEggData(false);
}

int BigGiftBagPanel::GetEggID() {
    const int roll = Random::Range(1, kHighestRoll + 1);
    for (const EggChance& chance : kRareEggs) {
        if (roll <= chance.highestRoll) return chance.kind;
    }
    return kCommonEgg;
}

}  // namespace quorix
