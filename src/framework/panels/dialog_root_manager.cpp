#include "framework/panels/dialog_root_manager.h"

#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/time.h"
#include "framework/signals.h"

namespace quorix {

QUORIX_COMPONENT(DialogRootManager);

void DialogRootManager::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, uIParentTrans);
}

GameObject* DialogRootManager::GetuIParentTrans(int index) const {
    return index >= 0 && index < std::ssize(uIParentTrans) ? uIParentTrans[index] : uIParentTrans.at(0);
}

void DialogRootManager::OnUpdate() {
    auto& queue = ScreenSignals::fallPrizeAnimEvents;
    if (queue.empty() || !fallPrizeAnimIsCanPlay) return;
    fallPrizeAnimTimer += Time::RealDelta();
    if (fallPrizeAnimTimer + kTimeTolerance < fallPrizeAnimTimeDis) return;

    // Taken off first and guarded, so that an effect which fails or changes the queue cannot stall the rest.
    const Action effect = std::move(queue.front());
    queue.erase(queue.begin());
    fallPrizeAnimIsCanPlay = false;
    Guarded(effect);
    fallPrizeAnimIsCanPlay = true;
    fallPrizeAnimTimer = queue.empty() ? fallPrizeAnimTimeDis : 0;
}

}  // namespace quorix
