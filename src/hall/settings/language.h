#pragma once

#include "framework/all_enum.h"
#include "hall/settings/drop_down.h"

namespace quorix {

class Text;

/// The language drop-down. The choice is stored and shown; no text of the game follows it.
class Language : public DropDown {
public:
    void Bind(Fields& fields) override;
    void Confirm() override;
    void RefreshLanguageTxt(AllEnum::LanuageType type);

    Handle<Text> showLanguageTxt;

private:
    void ShowStoredValue() override;
};

class LanguageItemManager : public DropDownEntry {
public:
    LanguageItemManager();

    void Bind(Fields& fields) override;
    void OnCreate() override;

    AllEnum::LanuageType selfLanguageType = AllEnum::LanuageType::Chinese;
    Handle<Language> LanaguageInstance;

private:
    bool IsStored() const override;
    void Choose() override;
};

}  // namespace quorix
