// Lets the framework start afresh when the engine is booted again in the same process.

#include "engine/scene/world.h"
#include "framework/events/delegate_mgr.h"
#include "framework/events/event_center.h"
#include "framework/messages/dialog_panel.h"
#include "framework/panels/ui_panel_mgr.h"
#include "framework/resources/res_manager.h"
#include "framework/signals.h"

namespace quorix {
namespace {

void ForgetRun() {
    UIPanelMgr::ReleaseInstance();
    EventCenter::Clear();
    DialogDifine::clickConfirm = DialogDifine::clickRetry = DialogDifine::clickCancel = nullptr;
    DialogDifine::state = false;
    ScreenSignals::allUIPanelState.clear();
    ScreenSignals::fallPrizeAnimEvents.clear();
}

/// A shutdown leaves the hub alone, since a game that boots again may still have listeners outside the
/// scene; a reset starts with none.
void ForgetHandlersAndResources() {
    DelegateMgr::ReleaseInstance();
    ResManager::Instance().OnRelease();
}

[[maybe_unused]] const bool kRegistered = (World::On(FramePhase::Shutdown).Add(ForgetRun), true);
[[maybe_unused]] const bool kRegisteredForReset =
    (World::On(FramePhase::Reset).Add(ForgetHandlersAndResources), true);

}  // namespace
}  // namespace quorix
