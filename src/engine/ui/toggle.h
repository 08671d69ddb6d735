#pragma once

#include <vector>

#include "engine/scene/fields.h"
#include "engine/ui/control.h"

namespace quorix {

class ToggleGroup;

/// A control that each click switches on or off.
class Toggle : public Control, public PointerClickListener {
public:
    bool IsOn() const { return isOn_; }
    /// Raises the events when the value changes. In a group, the toggle that was on reports first.
    void SetOn(bool on);

    void Bind(Fields& fields) override;
    void OnShow() override;
    void OnPointerClick(const PointerEvent& event) override;

    Event<void(bool)> onValueChanged;
    /// For layouts; raised just before `onValueChanged`.
    BoundEvent onChange;

private:
    friend class ToggleGroup;

    void ShowState();
    void Notify();

    bool isOn_ = false;
    Handle<ToggleGroup> group_;
    /// The objects that are active only while it is on, and only while it is off.
    std::vector<Handle<GameObject>> whenOn_;
    std::vector<Handle<GameObject>> whenOff_;
};

/// Keeps at most one of the toggles that name it as their `group` switched on.
class ToggleGroup : public Component {
public:
    /// The toggle that is on, or null.
    Toggle* Selected() const;
    void Bind(Fields& fields) override;

    /// Whether a click on the toggle that is on switches it off. Code always may.
    bool allowSwitchOff = false;
    /// Whether such a click, when it changes nothing, raises the toggle's events all the same.
    bool reportReselect = false;

private:
    friend class Toggle;

    std::vector<Toggle*> Members() const;
};

}  // namespace quorix
