/*
 * Requests Android permissions through the phone host, either in one pass over the shared list or
 * in a chain that retries after a wait.
 */
#include "ads/android_permission_msg.h"

#include "engine/core/log.h"
#include "engine/platform/phone_host.h"
#include "engine/scene/world.h"
#include "framework/time/wait_time_manager.h"

namespace quorix {
namespace {

// Each start lists the permissions again, so the next run begins with none.
[[maybe_unused]] const bool kResetsAtShutdown = [] {
    World::On(FramePhase::Shutdown).Add([] {
        AndroidPermissionMsg::permissionList.clear();
        AndroidPermissionMsg::hasPermission = false;
        AndroidPermissionMsg::index = 0;
    });
    return true;
}();

}  // namespace

void AndroidPermissionMsg::StartCheckPermission() {
    PhoneHost& host = PhoneHost::Get();
    for (const std::string& permission : permissionList) {
        if (!host.HasPermission(permission)) host.RequestPermission(permission);
    }
}

void AndroidPermissionMsg::Get(const std::string& type, float time) {
    PhoneHost& host = PhoneHost::Get();
    if (!host.HasPermission(type)) {
        Log::Info("before {}", type);
        host.RequestPermission(type);
        Log::Info("after {}", type);
        // `type` is copied into the callback, since the caller's reference may be gone when the
        // wait ends.
        WaitTimeManager::WaitTime(time, [type, time] { Get(type, time); });
    }
    // With `index` at 0 the next entry is number 1, so entry 0 is asked for only if the caller
    // passes it as `type`.
    if (index + 1 < std::ssize(permissionList)) Get(permissionList[static_cast<size_t>(++index)], time);
}

}  // namespace quorix
