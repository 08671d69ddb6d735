/*
 * Holds the list in which each Setting enters itself when constructed, and resets them through it.
 */
#include "engine/platform/setting.h"

namespace quorix {

std::vector<SettingEntry>& AllSettings() {
    // Built at the first call, so settings in other source files can register before main in
    // whatever order they are constructed.
    static std::vector<SettingEntry> settings;
    return settings;
}

void ResetAllSettings() {
    for (const SettingEntry& setting : AllSettings()) setting.reset();
}

}  // namespace quorix
