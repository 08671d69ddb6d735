/*
 * Shows the outcome of the last fusion in a pop-up. On showing, it reads the rarity and the card
 * from the CardFusionPanel above it, so that panel must have stored them before activating it.
 * Closing returns the tile to the pool.
 */
#include "cards/fusion/card_fusion_get_panel.h"

#include "cards/fusion/card_fusion_panel.h"
#include "data/rules/game_data.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "framework/messages/message_factory.h"
#include "framework/my_tool.h"
#include "framework/resources/pool_mgr.h"

namespace quorix {

QUORIX_COMPONENT(CardFusionGetPanel);

void CardFusionGetPanel::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, backBtn, newCardHolder);
}

void CardFusionGetPanel::OnCreate() {
    backBtn->onClick.Add(this, &CardFusionGetPanel::Close);
}

void CardFusionGetPanel::ShowGetNewCard() {
    // It is shown again, with its tile, when the whole screen was hidden around it.
    ReuseGetNewCard();
    const auto& screen = *Owner()->GetComponentInParent<CardFusionPanel>();
    const std::string& rarity = screen.fusionGetCardType;
    Log::Info("新卡牌类型：{}", rarity);

    const auto kinds = GameData::allUserMonsterInfos.find(rarity);
    // An unlisted rarity brings a message, and a listed one with an empty entry brings neither
    // message nor tile. Otherwise a pooled tile is filled with the card that the screen stored.
    if (kinds == GameData::allUserMonsterInfos.end()) {
        ShowRefusal("新卡牌类型为" + rarity + ",可惜此类型卡牌暂未开放!", "融合成功");
        Log::Info("新卡牌类型不存在");
    } else if (!kinds->second.empty()) {
        GameObject* tile = MyTool::TakeFromPool(GameObjName::cardFusionGetNewCard, newCardHolder);
        tile->GetComponent<CardTile>()->InitInfo(screen.fusionGetCardInfo);
    }
}

void CardFusionGetPanel::ReuseGetNewCard() {
    PoolMgr::Instance().ReuseChildren(newCardHolder);
}

void CardFusionGetPanel::Close() {
    ReuseGetNewCard();
    Owner()->SetActive(false);
}

}  // namespace quorix
