/*
 * Turns a choice in the frame-rate list into a stored, shown and applied rate. A chosen entry
 * passes its own type through Choose, a confirmed list passes the selected index through Confirm,
 * and both end in RefreshFpsTxt. The profile holds the current type, and the entries compare
 * themselves with it. One table ties types to grade names for the lookups in both directions.
 */
#include "hall/settings/fps_manager.h"

#include "data/rules/game_data.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/ui/text.h"
#include "framework/my_tool.h"
#include "hall/settings/setting_panel.h"

namespace quorix {

using AllEnum::FpsType;

QUORIX_COMPONENT(FpsManager);
QUORIX_COMPONENT(FpsItemManager);

namespace {

struct Grade {
    FpsType type;
    const char* name;
};
/// In the order of the entries.
constexpr Grade kGrades[] = {{FpsType::Low, "低"}, {FpsType::Middle, "中"}, {FpsType::High, "高"}};

}  // namespace

void FpsManager::Bind(Fields& fields) {
    DropDown::Bind(fields);
    QUORIX_FIELDS(fields, showFpsTxt);
}

void FpsManager::ShowStoredValue() {
    showFpsTxt->SetText(GameData::GetShowFps(SaveData::Profile().UserFpsType));
}

void FpsManager::Confirm() {
    const std::optional<int> index = SelectedIndex();
    if (!index) return;
    // An index past the table keeps the stored type: a fourth entry has index 3, which is not
    // below 3, so the current rate is applied again.
    const FpsType type =
        *index < std::ssize(kGrades) ? kGrades[*index].type : SaveData::Profile().UserFpsType;
    Log::Info("Setting Fps :{}", EnumUtils::GetName(type));
    RefreshFpsTxt(type);
}

void FpsManager::RefreshFpsTxt(FpsType type) {
    // The label is drawn from the profile, so the type has to be stored before ShowStoredValue
    // runs.
    SaveData::Profile().UserFpsType = type;
    ShowStoredValue();
    MyTool::SettingCurrentFps(GameData::GetFps(type));
}

int FpsManager::GetFps(std::string_view grade) {
    for (const auto& [type, name] : kGrades) {
        if (grade == name) return GameData::GetFps(type);
    }
    return GameData::GetFps(FpsType::Low);
}

FpsItemManager::FpsItemManager() : DropDownEntry(SettingPanel::fpsIsReset) {}

void FpsItemManager::Bind(Fields& fields) {
    DropDownEntry::Bind(fields);
    QUORIX_FIELDS(fields, selfFpsType, FpsManagerInstance);
}

void FpsItemManager::OnCreate() {
    if (!FpsManagerInstance) FpsManagerInstance = Owner()->GetComponentInParent<FpsManager>();
}

std::string FpsItemManager::GetFpsInfo(int fps) {
    for (const auto& [type, name] : kGrades) {
        // If two grades share a rate, the first match wins and the lower grade's name comes back.
        if (fps == GameData::GetFps(type)) return name;
    }
    return kGrades[0].name;
}

bool FpsItemManager::IsStored() const {
    return selfFpsType == SaveData::Profile().UserFpsType;
}

void FpsItemManager::Choose() {
    FpsManagerInstance->RefreshFpsTxt(selfFpsType);
    FpsManagerInstance->SettingArrowToggleState(true);
}

}  // namespace quorix
