#pragma once

#include <string>
#include <string_view>

#include "framework/all_enum.h"
#include "hall/settings/drop_down.h"

namespace quorix {

class Text;

/// The frame-rate drop-down. Its entries run from the lowest rate up.
class FpsManager : public DropDown {
public:
    void Bind(Fields& fields) override;
    void Confirm() override;
    /// Shows, stores and applies the rate.
    void RefreshFpsTxt(AllEnum::FpsType type);
    /// The rate of "低", "中" or "高"; the lowest for any other text.
    static int GetFps(std::string_view grade);

    Handle<Text> showFpsTxt;

private:
    void ShowStoredValue() override;
};

class FpsItemManager : public DropDownEntry {
public:
    FpsItemManager();

    void Bind(Fields& fields) override;
    void OnCreate() override;
    static int GetFps(std::string_view grade) { return FpsManager::GetFps(grade); }
    /// The reverse of `GetFps`.
    static std::string GetFpsInfo(int fps);

    AllEnum::FpsType selfFpsType = AllEnum::FpsType::Low;
    Handle<FpsManager> FpsManagerInstance;

private:
    bool IsStored() const override;
    void Choose() override;
};

}  // namespace quorix
