#pragma once

#include "data/rules/fall_prize_info.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"
#include "framework/widgets/long_press.h"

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

/// Holding the card of a `CardFallPrizePanel` opens its details.
class FallCardClick : public Component, public PointerDownListener, public PointerUpListener {
public:
    static constexpr float mousePressCdTime = 0.5f;

    void OnUpdate() override;
    void OnHide() override { press_.Release(); }
    void OnPointerDown(const PointerEvent&) override { press_.Press(); }
    void OnPointerUp(const PointerEvent&) override { press_.Release(); }

    void OpenCardDetailsPanel();

private:
    LongPress press_{mousePressCdTime, LongPress::Clock::Game};
    CardPtr monsterInfo;
};

}  // namespace quorix
