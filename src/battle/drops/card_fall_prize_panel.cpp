/*
 * Presents one drop of up to three parts: a card, an egg and gold. Each part is handled by its own
 * method, which hides the part if it is absent, and otherwise shows it, grants it to the player
 * and enters it in a shared record. The finished record then joins the list of the battle's drops.
 * Holding the card opens the details of the very object that was granted.
 */
#include "battle/drops/card_fall_prize_panel.h"

#include "battle/drops/drop_tiles.h"
#include "data/rules/game_data.h"
#include "data/views/card_face.h"
#include "data/views/open_card_details.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/my_tool.h"
#include "framework/resources/pool_mgr.h"
#include "framework/resources/save_load_sprites.h"
#include "framework/widgets/named_choice.h"

namespace quorix {

QUORIX_COMPONENT(CardFallPrizePanel);
QUORIX_COMPONENT(FallCardClick);

void CardFallPrizePanel::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, FallMonsterCard, face, FallEgg, FallGold, cancelBtn);
}

void CardFallPrizePanel::OnCreate() {
    cancelBtn->onClick.Add([] { MyTool::CloseUIPanel(UIPanelName::cardFallPrizePanel); });
}

void CardFallPrizePanel::OnShow() {
    // A drop without a card does not touch `selfInfo`, so the card of the previous drop would
    // stay. For the same reason `InitInfo` must come after the panel is shown.
    selfInfo = nullptr;
}

void CardFallPrizePanel::InitInfo(const MonsterBaseInfo* fallCardBaseInfo, const EggBaseInfo* fallEggBaseInfo,
                                  int fallGoldNum) {
    FallPrizeInfo drop;
    SettingFallMonsterCardInfo(fallCardBaseInfo, drop);
    SettingFallEggInfo(fallEggBaseInfo, drop);
    SettingFallGoldNum(fallGoldNum, drop);
    // Moved into the list last, once all three parts have filled in the record.
    GameData::allFallPrizeInfos.push_back(std::move(drop));
}

void CardFallPrizePanel::SettingFallMonsterCardInfo(const MonsterBaseInfo* kind, FallPrizeInfo& drop) {
    FallMonsterCard->SetActive(kind != nullptr);
    if (!kind) return;
    // Asked before `AddOne`, so that the card granted here cannot influence the answer.
    const bool isNew = GameData::CardIsNew(kind->ID);
    FallMonsterCard->Find("CardName")->GetComponent<Text>()->SetText(kind->name);
    face->ShowKind(*kind);
    face->ShowNew(isNew);

    selfInfo = std::make_shared<UserMonsterInfo>(*kind, true);
    // The marks are set before `AddOne`, which saves, so that they are part of what is saved.
    selfInfo->newIs = isNew ? 1 : 0;
    selfInfo->Orgin = AllEnum::MonsterOrginType::Battle;
    SaveData::Cards().AddOne(selfInfo, true);
    drop.monsterInfo = selfInfo;
    drop.fallPrizeType = ConstData::fallPrize_MosterCard;
}

void CardFallPrizePanel::SettingFallEggInfo(const EggBaseInfo* kind, FallPrizeInfo& drop) const {
    FallEgg->SetActive(kind != nullptr);
    if (!kind) return;
    ShowNamedChild(FallEgg->Find("FallEgg"), kind->Rare);
    SaveData::Eggs().AddOne(std::make_shared<UserEggInfo>(*kind), true);
    // Only the pointer is kept, so the egg's kind must outlive the drop list.
    drop.eggBaseInfo = kind;
    drop.fallPrizeType = ConstData::fallPrize_Egg;
}

void CardFallPrizePanel::SettingFallGoldNum(int gold, FallPrizeInfo& drop) const {
    FallGold->SetActive(gold > 0);
    if (gold <= 0) return;
    GameObject* grid = FallGold->Find("GoldGrid");
    // Clears away the icons of the last amount before new ones are taken. A drop of 120 then shows
    // the coin followed by 1, 2 and 0.
    PoolMgr::Instance().ReuseChildren(grid);
    MyTool::TakeFromPool(GameObjName::goldIcon, grid);
    for (const char digit : std::to_string(gold)) {
        Image* picture = MyTool::TakeFromPool(GameObjName::numIcon, grid)->GetComponent<Image>();
        picture->SetSprite(SaveLoadSprites::Character(digit));
    }
    GameData::UpdateGold(gold, true);
    drop.fallGoldNum = gold;
}

void FallCardClick::OpenCardDetailsPanel() {
    // Asked every time: tiles and the panel are reused, and their next drop is another card.
    if (const auto* tile = Owner()->GetComponentInParent<ViewCardMonster>()) {
        OpenCardDetails(tile->GetSelfInfo());
    } else if (const auto* panel = Owner()->GetComponentInParent<CardFallPrizePanel>()) {
        // The panel is tried only if no tile encloses the object; with neither, the hold does
        // nothing.
        OpenCardDetails(panel->selfInfo);
    }
}

}  // namespace quorix
