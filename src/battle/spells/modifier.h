#pragma once

#include <memory>

#include "battle/battle_types.h"
#include "data/design/buff_info.h"

namespace quorix::SpellSystem {

/// One effect of a buff. It is owned by that buff and acts only through the buff's events.
class IModifier {
public:
    virtual ~IModifier() = default;

    /// Runs once, as the buff lands. An override calls this first.
    virtual Buff& ConfigEvent(const ModifierInfo& info, Buff& ownBuff);

protected:
    virtual void OnStart() {}
    virtual void OnCallBack() {}
    virtual void OnAddLayer() {}
    virtual void OnSubLayer() {}
    virtual void OnFinsh() {}

    /// Writes a line about the target into the combat log.
    void Record(const std::string& text) const;

    Buff* buff = nullptr;
    const ModifierInfo* modify = nullptr;
    MonsterCard* attacker = nullptr;
    MonsterCard* target = nullptr;
};

/// A pluggable condition for a buff.
class IBuffValid {
public:
    virtual ~IBuffValid() = default;
    virtual bool IsValid() const { return true; }
};

class Null_BuffValid : public IBuffValid {};

/// Both give null for a type without a class.
class BuffEventFactory {
public:
    static std::unique_ptr<IModifier> CreateModifier(AllEnum::ModiferType type);
    static std::unique_ptr<IBuffValid> CreateBuffValid(AllEnum::BuffValidType type);
};

}  // namespace quorix::SpellSystem
