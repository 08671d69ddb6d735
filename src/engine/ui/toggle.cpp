/*
 * Holds an on/off state, shows one set of objects for each state, and lets a group keep its
 * toggles exclusive. Clicks and code meet in `SetOn`, which stores the state, switches the group's
 * other toggles off, updates the objects and raises the events, in that order.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/world.h"

namespace quorix {

QUORIX_COMPONENT(Toggle);
QUORIX_COMPONENT(ToggleGroup);

void Toggle::Bind(Fields& fields) {
    Control::Bind(fields);
    QUORIX_FIELDS(fields, isOn_, group_, whenOn_, whenOff_, onChange);
}

void Toggle::OnShow() {
    Control::OnShow();
    ShowState();
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable()) return;
    if (!isOn_ || !group_ || group_->allowSwitchOff) {
        SetOn(!isOn_);
    } else if (group_->reportReselect) {
        Notify();
    }
}

void Toggle::SetOn(bool on) {
    if (on == isOn_) return;
    // Stored before the others go off, so that their handlers already find this toggle on.
    isOn_ = on;
    if (on && group_) {
        for (Toggle* other : group_->Members()) {
            // Goes one level deep at most: a call with false skips the group, and returns at once
            // for a toggle that is already off.
            if (other != this) other->SetOn(false);
        }
    }
    ShowState();
    Notify();
}

void Toggle::Notify() {
    // Copied, because an `onChange` handler may switch the toggle again before `onValueChanged`
    // runs.
    const bool on = isOn_;
    onChange();
    onValueChanged(on);
}

void Toggle::ShowState() {
    for (GameObject* object : whenOn_) {
        if (object) object->SetActive(isOn_);
    }
    for (GameObject* object : whenOff_) {
        if (object) object->SetActive(!isOn_);
    }
}

void ToggleGroup::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, allowSwitchOff, reportReselect);
}

Toggle* ToggleGroup::Selected() const {
    for (Toggle* toggle : Members()) {
        if (toggle->IsOn()) return toggle;
    }
    return nullptr;
}

// Searched for, because a toggle that has never been shown has had no hook in which to register.
std::vector<Toggle*> ToggleGroup::Members() const {
    auto toggles = World::Root().GetComponentsInChildren<Toggle>(true);
    std::erase_if(toggles, [this](const Toggle* toggle) { return toggle->group_.Get() != this; });
    return toggles;
}

}  // namespace quorix
