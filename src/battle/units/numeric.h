/// Numbers made of a base and modifier layers.
#pragma once

#include <limits>
#include <memory>
#include <vector>

namespace quorix {

/// ((base + add) × (100 + pctAdd) % + buffAdd) × (100 + buffPercentAdd) %, truncated and bounded.
/// Each operation recomputes `Value` and answers the layer that it changed.
class IntNumeric {
public:
    IntNumeric() = default;
    IntNumeric(int minValue, int maxValue) : minValue(minValue), maxValue(maxValue) {}

    int SetBase(int value);
    int Add(int value) { return Raise(add, value); }
    int PctAdd(int value) { return Raise(pctAdd, value); }
    int BuffAdd(int value) { return Raise(buffAdd, value); }
    int BuffPctAdd(int value) { return Raise(buffPercentAdd, value); }
    void Update();
    /// Clears the base and the layers; `Value` keeps its last result.
    void Initialize() { baseValue = add = pctAdd = buffAdd = buffPercentAdd = 0; }

    int minValue = std::numeric_limits<int>::min();
    int maxValue = std::numeric_limits<int>::max();
    int Value = 0;
    int baseValue = 0;
    int add = 0;
    int pctAdd = 0;
    int buffAdd = 0;
    int buffPercentAdd = 0;

private:
    int Raise(int& layer, int amount);
};

/// The same without truncation or bounds.
class FloatNumeric {
public:
    float SetBase(float value) { return Store(baseValue, value); }
    float Add(float value) { return Store(add, add + value); }
    int PctAdd(int value) { return Store(pctAdd, pctAdd + value); }
    float BuffAdd(float value) { return Store(buffAdd, buffAdd + value); }
    int BuffPctAdd(int value) { return Store(buffPctAdd, buffPctAdd + value); }
    void Update();
    void Initialize();

    float Value = 0;
    float baseValue = 0;
    float add = 0;
    int pctAdd = 0;
    float buffAdd = 0;
    int buffPctAdd = 0;

private:
    template <class T>
    T Store(T& layer, T value) {
        layer = value;
        Update();
        return layer;
    }
};

struct IntModifier {
    int Value = 0;
};

/// The sum of some modifiers.
class IntModifierCollector {
public:
    int AddModifier(std::shared_ptr<IntModifier> modifier);
    int RemoveModifier(const std::shared_ptr<IntModifier>& modifier);
    void Update();

    int TotalValue = 0;
    std::vector<std::shared_ptr<IntModifier>> Modifiers;
};

}  // namespace quorix
