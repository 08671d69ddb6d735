/// Asks the player for Android's runtime permissions.
#pragma once

#include <string>
#include <vector>

namespace quorix {

class AndroidPermissionMsg {
public:
    AndroidPermissionMsg() = delete;

    /// Asks once for each listed permission that is not granted.
    static void StartCheckPermission();
    /// Asks for `type`, and for the part of the list after `index`, every `time` seconds until granted.
    static void Get(const std::string& type, float time);

    static inline std::vector<std::string> permissionList;
    static inline bool hasPermission = false;
    /// How far `Get` has come in the list; it never goes back.
    static inline int index = 0;
};

}  // namespace quorix
