#include "data/views/open_card_details.h"

#include "data/rules/game_data.h"
#include "framework/my_tool.h"

namespace quorix {

void OpenCardDetails(CardPtr card, CardAccess access) {
    if (!card) return;
    GameData::cardDetailIsShowOtherInfos = true;
    GameData::cardDetailIsCanOperate = access == CardAccess::Operate;
    GameData::openMonsterCardDetailInfo = std::move(card);
    MyTool::OpenUIPanel(UIPanelName::cardDetailsPanel);
}

void OpenMonsterPreview(const MonsterBaseInfo& kind) {
    GameData::cardDetailIsShowOtherInfos = false;
    GameData::cardDetailIsCanOperate = false;
    GameData::openMonsterCardDetailInfo = nullptr;
    GameData::openMonsterPreviewInfo = &kind;
    MyTool::OpenUIPanel(UIPanelName::cardDetailsPanel);
}

}  // namespace quorix
