#pragma once

#include "framework/widgets/holdable.h"

namespace quorix {

class Image;
struct SkillBaseInfo;

/// One of a card's three skills. A press selects it; a short hold lifts a copy to drag into the order.
class SpellBtnClickEvent : public Holdable<> {
public:
    static constexpr float downTimeCdTime = 0.1f;

    SpellBtnClickEvent() : Holdable(downTimeCdTime) {}

    void Bind(Fields& fields) override;
    void OnPointerUp(const PointerEvent& event) override;

    void RefreshSpellDetailsInfo() const;
    /// Null when the icon names no skill.
    const SkillBaseInfo* GetSkillBaseInfo() const;

    Handle<Image> spellIcon;

protected:
    void OnPress() override;
    void OnLongPress() override;
};

}  // namespace quorix
