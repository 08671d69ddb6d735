#pragma once

#include <string>

#include "engine/scene/game_object.h"

namespace quorix {

class CardArtHolder;

/// The one drag of a skill that can be under way, shared by the details screen and its widgets.
struct SkillDrag {
    /// How long a drop target outlasts the pointer leaving it.
    static constexpr float kTargetGraceSeconds = 0.1f;

    /// The identifier of the skill being dragged; empty when there is none.
    static inline std::string curClickSpellName;
    /// The slot that a release would drop it on.
    static inline Handle<CardArtHolder> dragCardParent;
    /// The slot icon to show again when the drag ends on no slot.
    static inline Handle<GameObject> dragCardArt_CardHolder;
    /// The press that started the drag has been released.
    static inline bool mouseIsUp = true;

    /// Brings up the floating icon with that skill.
    static void BeginDrag(const std::string& skillId);
    static void ForgetDrag();
    static void MoveToPointer(GameObject& floatingIcon);
};

}  // namespace quorix
