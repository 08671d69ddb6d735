/*
 * Makes bulk changes to the player's card store for the test tools. Granting walks a range of kind
 * ids and adds new cards, while the level setters overwrite each card held and then confirm the
 * value.
 */
#include "devtools/test_build/card_cheats.h"

#include "data/design/static_data_root.h"
#include "data/player/save_data.h"
#include "framework/const_data.h"
#include "framework/messages/message_factory.h"

namespace quorix::cheats {

void GrantKinds(int first, int last) {
    // Both ends count, so 3 to 5 tries three ids; a reversed range grants nothing.
    for (int id = first; id <= last; ++id) {
        const MonsterBaseInfo* kind = MonsterKind(id);
        if (kind) SaveData::Cards().AddOne(std::make_shared<UserMonsterInfo>(*kind, true), true);
    }
}

void SetAllLevels(int level) {
    for (const CardPtr& card : SaveData::Cards().GetInfos().InfosList) card->SetLevel(level);
    Confirm(level);
}

void SetAllSkillLevels(int level) {
    for (const CardPtr& card : SaveData::Cards().GetInfos().InfosList) {
        card->SK1_LV = card->SK2_LV = card->SK3_LV = level;
        card->ALT_STATE.fill(ConstData::monsterCardSpellState_UnLock);
    }
    Confirm(level);
}

void Confirm(int value) {
    MessageFactory::CreateToast("设置成功 " + std::to_string(value), Color::White(), UToastPosition::Bottom);
}

}  // namespace quorix::cheats
