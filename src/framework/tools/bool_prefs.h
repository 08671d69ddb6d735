#pragma once

#include <string>

#include "engine/platform/preferences.h"

namespace quorix {

/// Booleans in the persistent preferences, stored as 1 and 0.
struct BoolPrefs {
    static bool GetBool(const std::string& key, bool defaultValue = false) {
        return Preferences::GetInt(key, defaultValue ? 1 : 0) != 0;
    }
    static void SetBool(const std::string& key, bool value) { Preferences::SetInt(key, value ? 1 : 0); }
};

}  // namespace quorix
