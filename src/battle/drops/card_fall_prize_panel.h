#pragma once

#include "data/rules/fall_prize_info.h"
#include "data/views/card_hold.h"
#include "engine/scene/component.h"

namespace quorix {

class Button;
class CardFace;

/// Shows a single drop, grants it with a save and adds it to the drop list.
class CardFallPrizePanel : public Component {
public:
    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnShow() override;

    /// Either kind may be null.
    void InitInfo(const MonsterBaseInfo* fallCardBaseInfo, const EggBaseInfo* fallEggBaseInfo,
                  int fallGoldNum);

    /// The card that it granted.
    CardPtr selfInfo;

private:
    void SettingFallMonsterCardInfo(const MonsterBaseInfo* kind, FallPrizeInfo& drop);
    void SettingFallEggInfo(const EggBaseInfo* kind, FallPrizeInfo& drop) const;
    void SettingFallGoldNum(int gold, FallPrizeInfo& drop) const;

    Handle<GameObject> FallMonsterCard;
    Handle<CardFace> face;
    Handle<GameObject> FallEgg;
    Handle<GameObject> FallGold;
    Handle<Button> cancelBtn;
};

/// Holding a dropped card, on a `CardFallPrizePanel` or in the summary, opens its details. The hold counts
/// real time, because the summary is opened from a paused battle.
class FallCardClick : public CardHold {
public:
    static constexpr float mousePressCdTime = 0.5f;

    FallCardClick() : CardHold(mousePressCdTime, LongPress::Clock::Real) {}

    void OpenCardDetailsPanel() override;
};

}  // namespace quorix
