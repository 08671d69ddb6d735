/*
 * Folds and unfolds a list under an arrow toggle and keeps its entries in line with the stored
 * profile. The arrow is on while the list is folded; turning it off unfolds the list and switches
 * the other arrows on, so that they fold theirs. Entries use two flags to tell a change made by
 * the code from a choice of the player.
 */
#include "hall/settings/drop_down.h"

#include <algorithm>

#include "engine/scene/tween.h"
#include "engine/ui/toggle.h"
#include "framework/my_tool.h"

namespace quorix {
namespace {

constexpr float kFoldSeconds = 0.2f;
constexpr Vec3 kFolded{1, 0, 1};
constexpr float kResetSeconds = 0.1f;

}  // namespace

void DropDown::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, arrowToggle, Template, ItemToggles, otherToggles);
}

void DropDown::OnShow() {
    arrowToggle->SetOn(true);
}

void DropDown::OnStart() {
    // Done before the listener is added, so nothing it does to the arrow can play the sound or
    // move the list.
    ShowStoredValue();
    arrowToggle->onValueChanged.Add(this, [this](bool) {
        MyTool::PlayAudio("OpenToggle");
        OnToggleGroupChange();
    });
}

void DropDown::SettingArrowToggleState(bool state) {
    arrowToggle->SetOn(state);
    Confirm();
}

void DropDown::OnToggleGroupChange() {
    // A fold still under way would hide the list that has just been opened again.
    Tweens::Kill(Template);
    if (arrowToggle->IsOn()) {
        // The list stays active until the fold has ended, or the animation would not be seen.
        Tweens::Scale(Template, kFolded, kFoldSeconds).OnComplete([this] { Template->SetActive(false); });
        return;
    }
    Template->SetActive(true);
    // A fold killed halfway may leave a height between 0 and 1, so the unfolding starts from 0
    // again.
    Template->SetLocalScale(kFolded);
    Tweens::Scale(Template, 1, kFoldSeconds);
    SettingOtherArrowToggleState();
}

void DropDown::SettingOtherArrowToggleState() {
    // `otherToggles` must not hold this list's own arrow, which would fold the list being opened.
    // The others only take the folding branch, so they do not switch arrows in turn.
    for (Toggle* arrow : otherToggles) arrow->SetOn(true);
}

void DropDown::ConfirmIfOpen() {
    if (!arrowToggle->IsOn()) SettingArrowToggleState(true);
}

void DropDown::SelectStoredEntry() {
    for (DropDownEntry* entry : Template->GetComponentsInChildren<DropDownEntry>(true)) {
        entry->FollowProfile();
        // Also when no entry changes, or the flag would swallow the player's next choice.
        entry->ResetState();
    }
}

std::optional<int> DropDown::SelectedIndex() const {
    const auto selected = std::ranges::find_if(ItemToggles, [](Toggle* entry) { return entry->IsOn(); });
    if (selected == ItemToggles.end()) return std::nullopt;
    return static_cast<int>(selected - ItemToggles.begin());
}

void DropDownEntry::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, selfToggle);
    fields.Method("OnToggleGroupChange", [this] { OnToggleGroupChange(); });
}

void DropDownEntry::FollowProfile() {
    // Raised just around SetOn, so that a change event fired by it is not taken for the player's
    // choice.
    firstInto = true;
    selfToggle->SetOn(IsStored());
    firstInto = false;
}

void DropDownEntry::OnToggleGroupChange() {
    if (firstInto || resetFlag_) {
        ResetState();
    } else {
        Choose();
    }
}

void DropDownEntry::ResetState() {
    // The flag falls 0.1 s later, so change events that arrive before then still count as part of
    // the reset.
    Invoke(kResetSeconds, [this] { resetFlag_ = false; });
}

}  // namespace quorix
