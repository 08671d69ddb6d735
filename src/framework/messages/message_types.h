#pragma once

#include <string>

#include "framework/all_enum.h"

namespace quorix {

/// Which buttons a dialog shows. One without any closes at a press anywhere.
enum class DialogResult { Null, Confirm, Cancel, ConfirmAndCancel };

enum class UToastPosition { Top, Bottom, Center };

/// The values of a dialog's `audioType`.
enum DialogSound { kDialogSilent = 0, kDialogError = 1, kDialogSucceed = 2 };

inline constexpr const char* kConfirmLabel = "确认";
inline constexpr const char* kCancelLabel = "关闭";

/// Implemented by the component at the root of each floating battle text's layout.
class FloatingText {
public:
    virtual void SetInfo(const std::string& content, AllEnum::DamageType type) = 0;

protected:
    ~FloatingText() = default;
};

}  // namespace quorix
