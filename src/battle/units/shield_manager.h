#pragma once

#include "battle/battle_types.h"

namespace quorix {

/// Absorbs damage for as long as the buff that gave it lasts.
struct Shield {
    Shield(float value, Buff& buff) : buff(&buff), surValue(value), baseValue(value) {}

    Buff* buff;
    float surValue;  ///< what is left
    float baseValue;
};

/// The shields of one unit. The oldest absorbs first, and one that breaks ends its buff.
class ShieldManager {
public:
    /// Refills a shield that is listed already.
    void Add(const std::shared_ptr<Shield>& shield);
    /// Removes the first shield given by the same kind of buff.
    void Remove(const Shield& shield);
    /// Answers the damage that passes.
    float SubDamage(float damage);
    void Update();

    float GetSurValue() const { return _SurValue; }
    float GetBaseValue() const { return _BaseValue; }

    MonsterCard* owner = nullptr;

private:
    float _SurValue = 0;
    float _BaseValue = 0;
    std::vector<std::shared_ptr<Shield>> list;
};

}  // namespace quorix
