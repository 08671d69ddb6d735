/// What the frame-rate and the language drop-downs have in common.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace quorix {

class Toggle;

/// A list that unfolds below its arrow.
class DropDown : public Component {
public:
    void Bind(Fields& fields) override;
    void OnShow() override;
    void OnStart() override;

    /// True closes the list and false opens it; either confirms the selected entry.
    void SettingArrowToggleState(bool state);
    /// Stores the selected entry. Until the list has been opened there is none.
    virtual void Confirm() = 0;
    /// Folds or unfolds the list to match the arrow.
    void OnToggleGroupChange();
    void SettingOtherArrowToggleState();
    void ConfirmIfOpen();
    /// After a reset: selects the entry of the profile's value, and lets the entries act again shortly after.
    void SelectStoredEntry();

    /// On while the list is closed.
    Handle<Toggle> arrowToggle;
    Handle<GameObject> Template;
    std::vector<Handle<Toggle>> ItemToggles;
    /// The arrows of the other drop-downs.
    std::vector<Handle<Toggle>> otherToggles;

protected:
    virtual void ShowStoredValue() = 0;
    std::optional<int> SelectedIndex() const;
};

/// One entry of a drop-down. Only a change that the player makes is stored.
class DropDownEntry : public Component {
public:
    void Bind(Fields& fields) override;
    void OnShow() override { FollowProfile(); }

    void FollowProfile();
    /// The layout binds it to every change of the entry's toggle.
    void OnToggleGroupChange();
    /// Clears the reset flag after a moment, also while the list is closed.
    void ResetState();

    Handle<Toggle> selfToggle;

protected:
    explicit DropDownEntry(bool& resetFlag) : resetFlag_(resetFlag) {}

    virtual bool IsStored() const = 0;
    /// Stores the entry's value and closes the list.
    virtual void Choose() = 0;

private:
    bool firstInto = true;
    bool& resetFlag_;
};

}  // namespace quorix
