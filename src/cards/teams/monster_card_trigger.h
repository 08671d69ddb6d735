#pragma once

#include "engine/scene/physics.h"

namespace quorix {

/// A zone beyond the edge of the team editor's list. The portraits of list tiles are not drawn while in it.
class MonsterCardTrigger : public Component, public TriggerListener {
public:
    void OnTriggerEnter(Collider2D& other) override;
    void OnTriggerExit(Collider2D& other) override;
};

}  // namespace quorix
