/*
 * Schedules the calls at each showing; hiding cancels pending ones.
 */
#include "framework/widgets/animation_cue.h"

namespace quorix {

QUORIX_COMPONENT(AnimationCue);

void AnimationCue::OnShow() {
    Invoke(delay, [this] { calls(); });
}

}  // namespace quorix
