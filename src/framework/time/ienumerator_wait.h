#pragma once

#include "framework/mono_singleton.h"
#include "framework/time/wait_time_manager.h"

namespace quorix {

/// The delay of `WaitTimeManager` as a scene singleton.
class IEnumeratorWait : public MonoSingleton<IEnumeratorWait> {
public:
    void MyWaitTime(float waitTime, Action action) { StartCoroutine(CallAfter(waitTime, std::move(action))); }
};

}  // namespace quorix
