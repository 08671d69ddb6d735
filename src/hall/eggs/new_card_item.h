/// The large card of the reveal, which springs out of a burst.
#pragma once

#include "data/views/card_hold.h"
#include "data/views/card_tile.h"

namespace quorix {

class Text;

class NewCardItem : public CardTile {
public:
    void Bind(Fields& fields) override;
    void OnShow() override { HideLastEffect(); }

    void InitInfo(CardPtr monsterInfo) override;
    void SettingCardName(const MonsterBaseInfo& kind);
    void SettingSelfIcon(const MonsterBaseInfo& kind) { face->ShowPortrait(kind); }
    void SettingCardBg(const MonsterBaseInfo& kind) { SettingBgIcon(kind); }
    void SettingCardFlame(const MonsterBaseInfo& kind);
    void PlayEffect();
    void PlayScaleAnim();
    void HideLastEffect();

    Handle<Text> cardName;
    Handle<Text> story;
    /// What pops in.
    Handle<GameObject> empty;
    Handle<GameObject> BoomHolder;
    /// The light around the card, named after the rarities.
    std::vector<Handle<GameObject>> Flame;
};

class ItemClickEvent : public CardHold {
public:
    ItemClickEvent() : CardHold(1.0f, LongPress::Clock::Game) {}
};

}  // namespace quorix
