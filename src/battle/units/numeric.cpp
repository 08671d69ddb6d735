/*
 * Keeps stored results in step with the layers or modifiers under them: setting, adding and
 * removing each end in `Update`, while `Initialize` does not.
 */
#include "battle/units/numeric.h"

#include "battle/units/arithmetic.h"

namespace quorix {

int IntNumeric::SetBase(int value) {
    baseValue = value;
    Update();
    return baseValue;
}

int IntNumeric::Raise(int& layer, int amount) {
    layer = SaturatingSum(layer, amount);
    Update();
    return layer;
}

void IntNumeric::Update() {
    const int64_t flat = SaturatingSum(baseValue, add);
    // Base 100, add 20, pctAdd 50, buffAdd 10 and buffPercentAdd 10 give 120 × 1.5 = 180, then
    // 190, then 209. The product is taken in 64 bits and cut to int before the division.
    float result = static_cast<float>(SaturateToInt(flat * (int64_t{pctAdd} + 100))) / 100;
    result += static_cast<float>(buffAdd);
    result = result * static_cast<float>(int64_t{buffPercentAdd} + 100) / 100;
    Value = std::clamp(Truncate(result), minValue, maxValue);
}

void FloatNumeric::Update() {
    const float own = (baseValue + add) * static_cast<float>(pctAdd + 100) / 100;
    Value = (buffAdd + own) * static_cast<float>(buffPctAdd + 100) / 100;
}

void FloatNumeric::Initialize() {
    baseValue = add = buffAdd = 0;
    pctAdd = buffPctAdd = 0;
}

int IntModifierCollector::AddModifier(std::shared_ptr<IntModifier> modifier) {
    Modifiers.push_back(std::move(modifier));
    Update();
    return TotalValue;
}

int IntModifierCollector::RemoveModifier(const std::shared_ptr<IntModifier>& modifier) {
    // Compares pointers, and takes out one entry of a modifier that was added twice.
    if (const auto listed = std::ranges::find(Modifiers, modifier); listed != Modifiers.end())
        Modifiers.erase(listed);
    Update();
    return TotalValue;
}

// Has to be called after a listed modifier's `Value` was changed from outside.
void IntModifierCollector::Update() {
    TotalValue = 0;
    for (const auto& modifier : Modifiers) TotalValue += modifier->Value;
}

}  // namespace quorix
