/*
 * Lets the player mark cards as fodder and numbers them in the order of the taps. A tap goes to
 * Select or Deselect, which keep three shared values in step: the identifier list, the total worth
 * and the last number given out. Each change of the total passes through ItemClickEvent, which
 * hands the new total to the preview listener. SetNumber derives the tile's whole selected look
 * from its number.
 */
#include "cards/level_up/card_item.h"

#include "cards/level_up/feeding.h"
#include "cards/level_up/fodder_selection.h"
#include "data/rules/game_data.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/events/delegate_mgr.h"

namespace quorix {

QUORIX_COMPONENT(CardItem);

void CardItem::Bind(Fields& fields) {
    CardTile::Bind(fields);
    QUORIX_FIELDS(fields, costCardNumTxt, selfBtn, TeamIsEmpty, selectedMark_);
}

void CardItem::InitInfo(CardPtr monsterInfo) {
    TeamIsEmpty->SetActive(monsterInfo && GameData::GetCardIsTeam(*monsterInfo));
    if (monsterInfo) {
        CardTile::InitInfo(monsterInfo);
        SettingMonsterCardLvShow(*monsterInfo);
    } else {
        face->ShowLevel(false);
    }
    SetNumber(0);
}

void CardItem::SettingMonsterCardLvShow(const UserMonsterInfo& monsterInfo) {
    face->ShowBadgeOrLevel(monsterInfo);
}

void CardItem::AddOnClickListenerEvent() {
    selfBtn->onClick.Add(this, [this] { clickIs ? Deselect() : Select(); });
}

void CardItem::Select() {
    const CardPtr& target = GameData::openMonsterCardDetailInfo;
    if (!selfInfo || !target) return;
    // The check counts what is already selected plus this card and comes before any change, so a
    // refused tap leaves the selection as it was.
    if (!GameData::GetLastUpLevel(*target, FodderValue(*selfInfo) + FodderSelection::upLevelExp)) {
        return ShowLevelLimitNotice();
    }
    ItemClickEvent(true);
    FodderSelection::changeCardIDlist.push_back(selfInfo->ID);
    SetNumber(++FodderSelection::clickItemNum);
}

void CardItem::Deselect() {
    --FodderSelection::clickItemNum;
    // This has to run while the tile still has its number: with 1, 2 and 3 selected, taking off 2
    // turns 3 into 2 and leaves 1 alone. After SetNumber(0) the 1 would be lowered as well.
    RefreshCostCardNumTxt(-1);
    SetNumber(0);
    std::erase(FodderSelection::changeCardIDlist, selfInfo->ID);
    ItemClickEvent(false);
}

int CardItem::ItemClickEvent(bool addUpLevelExp) {
    if (addUpLevelExp) worth_ = FodderValue(*selfInfo);
    FodderSelection::upLevelExp += addUpLevelExp ? worth_ : -worth_;
    const auto& preview = DelegateMgr::Instance().monsterCardUpLevelPreview;
    return preview.IsEmpty() ? 1 : preview(FodderSelection::upLevelExp);
}

void CardItem::RefreshCostCardNumTxt(int offsetValue) {
    for (CardItem* tile : Owner()->Parent()->GetComponentsInChildren<CardItem>(true)) {
        if (tile->number_ > number_) tile->SetNumber(tile->number_ + offsetValue);
    }
}

void CardItem::SetNumber(int number) {
    number_ = number;
    clickIs = number > 0;
    costCardNumTxt->SetText(clickIs ? std::to_string(number) : "");
    costCardNumTxt->Owner()->SetActive(clickIs);
    selectedMark_->SetActive(clickIs);
    face->ShowSelected(clickIs);
}

}  // namespace quorix
