/*
 * Fills a grid with one pooled tile for each card in GameData::openMonsterInfos. Showing the panel
 * builds the list and, when GetNewCardInfos is not empty, opens the reveal as well. Hiding it
 * clears openMonsterInfos and openEggs, so the next grant starts from empty lists.
 */
#include "hall/eggs/open_egg_panel.h"

#include "data/rules/game_data.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/my_tool.h"
#include "framework/resources/pool_mgr.h"

namespace quorix {

QUORIX_COMPONENT(OpenEggPanel);
QUORIX_COMPONENT(OpenEggMonster);
QUORIX_COMPONENT(IconClickEvent);

void OpenEggPanel::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, MonsterGrid, closeBtn);
}

void OpenEggPanel::OnCreate() {
    closeBtn->onClick.Add(this, [this] {
        MyTool::PlayClick();
        HideEggOpenMonster();
        MyTool::CloseUIPanel(UIPanelName::openEggPanel);
    });
}

void OpenEggPanel::OnHide() {
    GameData::openMonsterInfos.clear();
    GameData::openEggs.clear();
}

void OpenEggPanel::ShowEggOpenMonster() {
    // Clears the grid first, so a second call does not list the cards twice.
    HideEggOpenMonster();
    for (const CardPtr& card : GameData::openMonsterInfos) {
        GameObject* tile = MyTool::TakeFromPool(GameObjName::openEggMOnsterPrefabName, MonsterGrid);
        tile->SetLocalScale(1);
        tile->GetComponent<OpenEggMonster>()->InitInfo(card);
    }
    if (!GameData::GetNewCardInfos.empty()) MyTool::OpenUIPanel(UIPanelName::newCardFeaturePanel);
}

void OpenEggPanel::HideEggOpenMonster() {
    PoolMgr::Instance().ReuseChildren(MonsterGrid);
}

void OpenEggMonster::Bind(Fields& fields) {
    CardTile::Bind(fields);
    QUORIX_FIELDS(fields, monsterParent, cardName);
}

void OpenEggMonster::InitInfo(CardPtr monsterInfo) {
    // The parent and the badge are set before the null check, so a reused tile does not keep them
    // from its former card.
    monsterParent->SetActive(monsterInfo != nullptr);
    SettingCardNewIconState(monsterInfo && monsterInfo->newIs == 1);
    if (!monsterInfo) return;
    selfInfo = std::move(monsterInfo);
    monsterID = std::to_string(selfInfo->ID);
    Rare = selfInfo->BaseInfo()->rare;
    face->ShowKind(*selfInfo->BaseInfo());
    cardName->SetText(selfInfo->BaseInfo()->name);
}

}  // namespace quorix
