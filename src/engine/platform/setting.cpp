#include "engine/platform/setting.h"

namespace quorix {

std::vector<SettingEntry>& AllSettings() {
    static std::vector<SettingEntry> settings;
    return settings;
}

}  // namespace quorix
