/// The effects that change a unit's attributes, health and shields, or its side's mana.
#pragma once

#include "battle/spells/modifier.h"
#include "battle/units/shield_manager.h"

namespace quorix::SpellSystem {

/// Adds its amount at each call-back and each new layer, and takes one back for each layer that goes. What a
/// looping buff has added beyond that stays for the unit's life; skills are built on this.
class Attribute_Modifier : public IModifier {
    void OnCallBack() override;
    void OnAddLayer() override;
    void OnSubLayer() override;
    void OnFinsh() override;

    int fixedNum = 0;  ///< percent
    int num = 0;
};

/// Damage over time, of an amount fixed when the buff lands. Poison and bleeding pass through defence.
class Hurt_Modifier : public IModifier {
    Buff& ConfigEvent(const ModifierInfo& info, Buff& ownBuff) override;
    void OnCallBack() override;
    void OnAddLayer() override { OnCallBack(); }

    float Damage = 0;
};

class Cure_Modifier : public IModifier {
    Buff& ConfigEvent(const ModifierInfo& info, Buff& ownBuff) override;
    void OnCallBack() override;
    void OnAddLayer() override { OnCallBack(); }

    float fixedNum = 0;
    float CureValue = 0;
};

/// The shield goes up at the first call-back, and is refilled by later ones and by new layers.
class Shield_Modifier : public IModifier {
    Buff& ConfigEvent(const ModifierInfo& info, Buff& ownBuff) override;
    void OnCallBack() override;
    void OnAddLayer() override;
    void OnFinsh() override;

    std::shared_ptr<Shield> shield;
    int fixedNum = 0;
    int shieldValue = 0;
};

class Charge_Modifier : public IModifier {
    void OnCallBack() override;
};

}  // namespace quorix::SpellSystem
