#pragma once

#include "engine/scene/component.h"
#include "framework/messages/message_types.h"

namespace quorix {

class Body2D;
class Text;

/// A number that floats off a unit and then returns to the pool: healing rises, damage is tossed aside.
class FloatWordText : public Component, public FloatingText {
public:
    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;

    void SetInfo(const std::string& content, AllEnum::DamageType kind) override;

    float animTime = 0.5f;

private:
    float Timer = 0;
    Handle<Text> txt;
    /// A healing number needs none.
    Handle<Body2D> rig;
    AllEnum::DamageType type = AllEnum::DamageType::Spell;
};

}  // namespace quorix
