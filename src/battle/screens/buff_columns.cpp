#include "engine/scene/game_object.h"
#include "engine/ui/layout_group.h"

namespace quorix {
namespace {

/// Stacks a unit's buff icons down its right edge. Further columns grow inwards, so they cover no neighbour.
class BuffColumns : public LayoutGroup {
    void Arrange(const std::vector<GameObject*>& icons) override {
        Vec2 used{0};
        for (GameObject* icon : icons) {
            const Vec2 size = icon->Size();
            if (used.y + size.y > Room().y) used = {used.x + size.x + spacing.x, 0};
            Place(*icon, {Room().x - used.x - size.x, used.y});
            used.y += size.y + spacing.y;
        }
    }
};

}  // namespace

QUORIX_COMPONENT(BuffColumns);

}  // namespace quorix
