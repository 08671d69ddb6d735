/// Runs, on the main thread, what must follow the server's answer to a save.
#pragma once

#include "engine/scene/component.h"

namespace quorix {

class GetDataCallBackEvents : public Component {
public:
    /// Runs the step that waited for a confirmed payment, then commits the gold and has it shown.
    static void ListenerGoldSave();
    static void ListenerBigGiftBag();

    void OnUpdate() override;
};

}  // namespace quorix
