/*
 * Fills the large card from a monster's base data and then plays its entrance. InitInfo sets the
 * texts, pictures, flame and rarity before it starts the burst and the scaling, so the card is
 * complete when it grows. Bursts gather under BoomHolder and are destroyed when the item is shown
 * again.
 */
#include "hall/eggs/new_card_item.h"

#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/tween.h"
#include "engine/ui/text.h"
#include "framework/my_tool.h"
#include "framework/widgets/named_choice.h"

namespace quorix {

QUORIX_COMPONENT(NewCardItem);
QUORIX_COMPONENT(ItemClickEvent);

namespace {

constexpr float kOvershoot = 1.1f;
constexpr float kGrowSeconds = 0.5f;
constexpr float kSettleSeconds = 0.2f;

}  // namespace

void NewCardItem::Bind(Fields& fields) {
    CardTile::Bind(fields);
    QUORIX_FIELDS(fields, cardName, story, empty, BoomHolder, Flame);
}

void NewCardItem::InitInfo(CardPtr monsterInfo) {
    selfInfo = std::move(monsterInfo);
    // Read through selfInfo, because monsterInfo has just been moved from.
    const MonsterBaseInfo& kind = *selfInfo->BaseInfo();
    SettingCardName(kind);
    story->SetText(kind.des);
    SettingSelfIcon(kind);
    SettingCardBg(kind);
    SettingCardFlame(kind);
    SettingRarity(kind);
    PlayEffect();
    PlayScaleAnim();
}

void NewCardItem::SettingCardName(const MonsterBaseInfo& kind) {
    cardName->SetText(kind.name);
}

void NewCardItem::SettingCardFlame(const MonsterBaseInfo& kind) {
    SettingFlamesIcon(kind);
    ShowNamed(Flame, kind.rare);
}

void NewCardItem::PlayEffect() {
    MyTool::TakeFromPool(GameObjName::newCardItemEff, BoomHolder);
    Log::Info("播放特效");
}

void NewCardItem::PlayScaleAnim() {
    GameObject* card = empty;
    // The previous card's pop-in may still be running on this pooled object.
    Tweens::Kill(card);
    // Starts from nothing, grows to 1.1 in 0.5 seconds and settles at 1 in another 0.2, so the
    // pop-in lasts 0.7 seconds.
    card->SetLocalScale(0);
    Tweens::Scale(card, Vec3{kOvershoot, kOvershoot, 0}, kGrowSeconds).OnComplete([card] {
        Tweens::Scale(card, Vec3{1, 1, 0}, kSettleSeconds);
    });
}

void NewCardItem::HideLastEffect() {
    for (GameObject* burst : BoomHolder->Children()) burst->Destroy();
}

}  // namespace quorix
