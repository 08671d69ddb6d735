/*
 * Arranges the children of an object in a row, a column or a grid during the layout phase.
 * `MarkDirty` queues a shown group, and `ArrangePending` works through the queue in passes,
 * handing each group's active children, less those with `IgnoreLayout`, to its `Arrange`. That
 * fits the group to its content before placing anything, since alignment depends on the final
 * size. Corners are measured from the top left with y downwards, and `Place` turns them into local
 * positions.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/ui/alignment_names.h"

namespace quorix {

QUORIX_COMPONENT(RowLayout);
QUORIX_COMPONENT(ColumnLayout);
QUORIX_COMPONENT(GridLayout);
QUORIX_COMPONENT(IgnoreLayout);

namespace {

/// Nested groups resize each other and need a pass per level; two that disagree must not hang the frame.
constexpr int kMostPasses = 16;

std::vector<Handle<LayoutGroup>> pendingGroups;

[[maybe_unused]] const bool kHooked = [] {
    World::On(FramePhase::Layout).Add(LayoutGroup::ArrangePending);
    return true;
}();

// There is one gap fewer than there are items: three of 20 with a spacing of 5 take 3 * 25 - 5 =
// 70.
float TotalLength(int count, float each, float spacing) {
    return count == 0 ? 0 : static_cast<float>(count) * (each + spacing) - spacing;
}

}  // namespace

void LayoutGroup::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, padding, spacing, align, valign, fit);
}

void LayoutGroup::MarkDirty() {
    // The flag keeps a group from being queued twice.
    if (dirty_ || !IsShown()) return;
    dirty_ = true;
    pendingGroups.emplace_back(this);
}

void LayoutGroup::ArrangePending() {
    // Groups still queued after the last pass wait for the next layout phase.
    for (int pass = 0; pass < kMostPasses && !pendingGroups.empty(); ++pass) {
        // Taking the list out first lets `Arrange` mark other groups without disturbing this loop;
        // they land in the next pass.
        for (LayoutGroup* group : std::exchange(pendingGroups, {})) {
            if (!group) continue;
            std::vector<GameObject*> children = group->Owner()->Children();
            std::erase_if(children, [](const GameObject* child) {
                return !child->IsActiveSelf() || child->GetComponent<IgnoreLayout>();
            });
            Guarded([&] { group->Arrange(children); });
            // Only now, so that its own resizing does not call for another pass.
            group->dirty_ = false;
        }
    }
}

Vec2 LayoutGroup::Room() const {
    // The padding runs left, top, right, bottom, so an axis finds its two sides at `axis` and
    // `axis + 2`.
    return Owner()->Size() - Vec2{padding[0] + padding[2], padding[1] + padding[3]};
}

void LayoutGroup::FitRoom(int axis, float length) {
    if (!fit) return;
    Vec2 size = Owner()->Size();
    size[axis] = length + padding[axis] + padding[axis + 2];
    Owner()->SetSize(size);
}

// With 40 to spare, start gives 0, middle 20 and end 40. A negative spare makes the content stick
// out, on both sides when it is in the middle.
Vec2 LayoutGroup::Aligned(Vec2 spare) const {
    // Both enumerations count start, middle, end.
    return spare * Vec2{static_cast<float>(align), static_cast<float>(valign)} / 2.0f;
}

void LayoutGroup::Place(GameObject& child, Vec2 corner) const {
    const Rect own = Owner()->LocalRect();
    const Rect rect = child.LocalRect();
    // Subtracting the child's own left and top edges makes the result independent of its pivot.
    // The corner's y is subtracted because local y points up.
    child.SetLocalPosition({own.x + padding[0] + corner.x - rect.x,
                            own.Top() - padding[1] - corner.y - rect.Top(), child.LocalPosition().z});
}

void LineLayout::Bind(Fields& fields) {
    LayoutGroup::Bind(fields);
    QUORIX_FIELDS(fields, stretch);
}

void LineLayout::Arrange(const std::vector<GameObject*>& children) {
    const int across = 1 - axis_;
    // With a length of 0 for each child this counts the gaps alone; the loop adds the children
    // after any stretching.
    float length = TotalLength(static_cast<int>(children.size()), 0, spacing[axis_]);
    for (GameObject* child : children) {
        if (stretch) {
            Vec2 size = child->Size();
            size[across] = Room()[across];
            child->SetSize(size);
        }
        length += child->Size()[axis_];
    }
    FitRoom(axis_, length);

    // Read after `FitRoom`, so a fitted group has nothing to spare along its axis.
    float along = Aligned(Room() - length)[axis_];
    for (GameObject* child : children) {
        Vec2 corner = Aligned(Room() - child->Size());
        corner[axis_] = along;
        Place(*child, corner);
        along += child->Size()[axis_] + spacing[axis_];
    }
}

void GridLayout::Bind(Fields& fields) {
    LayoutGroup::Bind(fields);
    QUORIX_FIELDS(fields, cell, columns, resize, centerLastRow);
}

void GridLayout::Arrange(const std::vector<GameObject*>& children) {
    const Vec2 step = cell + spacing;
    const int count = static_cast<int>(children.size());
    // The last cell needs no gap after it, hence the added spacing: a room of 100 with cells of 30
    // and gaps of 5 holds 105 / 35 = 3, not 2. The lower bound on the step avoids dividing by
    // zero.
    const int fitting = static_cast<int>((Room().x + spacing.x) / std::max(step.x, 1.0f));
    const int perRow = columns > 0 ? columns : std::max(fitting, 1);
    // Rounds up: 7 children in rows of 3 need 3 rows.
    const int rows = (count + perRow - 1) / perRow;
    const Vec2 block{TotalLength(perRow, cell.x, spacing.x), TotalLength(rows, cell.y, spacing.y)};
    FitRoom(1, block.y);

    const Vec2 origin = Aligned(Room() - block);
    // Half the empty cells of the last row, in cells: 7 children in rows of 3 leave 2 empty, so
    // the last child moves in by 1.
    const float lastRowIndent = centerLastRow ? static_cast<float>(rows * perRow - count) / 2 : 0;
    int index = 0;
    for (GameObject* child : children) {
        if (resize) child->SetSize(cell);
        Vec2 place(index % perRow, index / perRow);
        if (index / perRow == rows - 1) place.x += lastRowIndent;
        // A child that keeps its own size is centred in its cell: one 30 wide in a cell of 40
        // starts 5 in.
        Place(*child, origin + step * place + (cell - child->Size()) / 2.0f);
        ++index;
    }
}

}  // namespace quorix
