#include "data/views/open_card_details.h"

#include "data/rules/game_data.h"
#include "framework/my_tool.h"

namespace quorix {
namespace {

/// The screen reads its arguments only as it is shown, and a card that is granted late is revealed on top of
/// details that are still open.
void CloseEarlierDetails() {
    MyTool::CloseUIPanel(UIPanelName::UpLevelPanel);
    MyTool::CloseUIPanel(UIPanelName::cardDetailsPanel);
}

}  // namespace

void OpenCardDetails(CardPtr card, CardAccess access) {
    if (!card) return;
    CloseEarlierDetails();
    GameData::cardDetailIsShowOtherInfos = true;
    GameData::cardDetailIsCanOperate = access == CardAccess::Operate;
    GameData::openMonsterCardDetailInfo = std::move(card);
    MyTool::OpenUIPanel(UIPanelName::cardDetailsPanel);
}

void OpenMonsterPreview(const MonsterBaseInfo& kind) {
    CloseEarlierDetails();
    GameData::cardDetailIsShowOtherInfos = false;
    GameData::cardDetailIsCanOperate = false;
    GameData::openMonsterCardDetailInfo = nullptr;
    GameData::openMonsterPreviewInfo = &kind;
    MyTool::OpenUIPanel(UIPanelName::cardDetailsPanel);
}

}  // namespace quorix
