/*
 * Fills the tiles of the drop summary with what ViewFallPrizePanel hands over. Bind connects the
 * widgets, and each InitInfo then writes a tile's content anew, as a tile comes from a pool and
 * may have shown another drop before.
 */
#include "battle/drops/drop_tiles.h"

#include "engine/scene/fields.h"
#include "engine/ui/text.h"
#include "framework/widgets/named_choice.h"

namespace quorix {

QUORIX_COMPONENT(ViewCardMonster);
QUORIX_COMPONENT(ViewFallEgg);
QUORIX_COMPONENT(ViewFallGold);

void ViewCardMonster::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, face, numTxt);
}

void ViewCardMonster::InitInfo(CardPtr monsterInfo, int num, bool newIs) {
    selfInfo = std::move(monsterInfo);
    face->ShowKind(*selfInfo->BaseInfo());
    SettingNewIconState(newIs);
    numTxt->SetText("+" + std::to_string(num));
}

void ViewFallEgg::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, Rarity, numTxt);
}

void ViewFallEgg::InitInfo(const EggBaseInfo& eggBaseInfo, int num) {
    // Keeps the address and no copy, so the record must outlive its use here.
    selfBaseInfo = &eggBaseInfo;
    ShowNamed(Rarity, eggBaseInfo.Rare);
    numTxt->SetText("+" + std::to_string(num));
}

void ViewFallGold::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, numTxt);
}

void ViewFallGold::InitInfo(int goldNum) const {
    numTxt->SetText(std::to_string(goldNum));
}

}  // namespace quorix
