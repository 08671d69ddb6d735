/*
 * Stores the chosen language in the profile and shows its name on the label. Confirm derives the
 * language from the selected index, while a chosen entry hands over its own type; both go through
 * RefreshLanguageTxt. The entry then closes the list through its Language component.
 */
#include "hall/settings/language.h"

#include "data/rules/game_data.h"
#include "engine/scene/fields.h"
#include "engine/ui/text.h"
#include "hall/settings/setting_panel.h"

namespace quorix {

using AllEnum::LanuageType;

QUORIX_COMPONENT(Language);
QUORIX_COMPONENT(LanguageItemManager);

namespace {

constexpr int kEnglishEntry = 1;

}  // namespace

void Language::Bind(Fields& fields) {
    DropDown::Bind(fields);
    QUORIX_FIELDS(fields, showLanguageTxt);
}

void Language::ShowStoredValue() {
    showLanguageTxt->SetText(GameData::GetShowLanguage(SaveData::Profile().Language));
}

void Language::Confirm() {
    const std::optional<int> index = SelectedIndex();
    // Only index 1 gives English; 0 and anything from 2 up give Chinese. With no selection yet the
    // profile stays as it is.
    if (index) RefreshLanguageTxt(index == kEnglishEntry ? LanuageType::English : LanuageType::Chinese);
}

void Language::RefreshLanguageTxt(LanuageType type) {
    SaveData::Profile().Language = type;
    ShowStoredValue();
}

LanguageItemManager::LanguageItemManager() : DropDownEntry(SettingPanel::languageIsReset) {}

void LanguageItemManager::Bind(Fields& fields) {
    DropDownEntry::Bind(fields);
    QUORIX_FIELDS(fields, selfLanguageType, LanaguageInstance);
}

void LanguageItemManager::OnCreate() {
    if (!LanaguageInstance) LanaguageInstance = Owner()->GetComponentInParent<Language>();
}

bool LanguageItemManager::IsStored() const {
    return selfLanguageType == SaveData::Profile().Language;
}

void LanguageItemManager::Choose() {
    LanaguageInstance->RefreshLanguageTxt(selfLanguageType);
    LanaguageInstance->SettingArrowToggleState(true);
}

}  // namespace quorix
