#pragma once

#include <vector>

#include "engine/render/text_layout.h"
#include "engine/scene/game_object.h"

namespace quorix {

/// Places the active children of its object, at the end of each frame in which they have changed.
class LayoutGroup : public Component {
public:
    /// Does now what the end of the frame would do, for code that needs the places at once.
    static void ArrangePending();

    void Bind(Fields& fields) override;
    void OnShow() override { MarkDirty(); }
    void OnRectChanged() override { MarkDirty(); }
    void OnChildrenChanged() override { MarkDirty(); }
    /// Call after changing a field.
    void MarkDirty();

    /// Left, top, right, bottom.
    Vec4 padding{0};
    Vec2 spacing{0};
    HorizontalAlign align = HorizontalAlign::Center;
    VerticalAlign valign = VerticalAlign::Top;
    /// The object's length follows its children: a row's width, a column's or a grid's height.
    bool fit = false;

protected:
    virtual void Arrange(const std::vector<GameObject*>& children) = 0;

    /// The size of the object less the padding.
    Vec2 Room() const;
    /// With `fit`, makes the room that long on an axis (0 is x).
    void FitRoom(int axis, float length);
    /// How far from the left and the top the alignment puts something that leaves `spare` room.
    Vec2 Aligned(Vec2 spare) const;
    /// `corner` is the child's top-left corner, from that of the room, y down.
    void Place(GameObject& child, Vec2 corner) const;

private:
    bool dirty_ = false;
};

/// Children in a line, each at its own length.
class LineLayout : public LayoutGroup {
public:
    void Bind(Fields& fields) override;

    /// Gives the children the full breadth of the line.
    bool stretch = false;

protected:
    explicit LineLayout(int axis) : axis_(axis) {}
    void Arrange(const std::vector<GameObject*>& children) override;

private:
    int axis_;
};

class RowLayout : public LineLayout {
public:
    RowLayout() : LineLayout(0) { valign = VerticalAlign::Middle; }
};

class ColumnLayout : public LineLayout {
public:
    ColumnLayout() : LineLayout(1) {}
};

/// Children in equal cells, row by row.
class GridLayout : public LayoutGroup {
public:
    void Bind(Fields& fields) override;

    Vec2 cell{100};
    /// 0 for as many as fit.
    int columns = 0;
    /// When off, a child keeps its size and is centred in its cell.
    bool resize = true;
    /// A last row that is not full stands in the middle rather than at the left.
    bool centerLastRow = false;

protected:
    void Arrange(const std::vector<GameObject*>& children) override;
};

/// Keeps its object out of the parent's `LayoutGroup`, as a background must be.
class IgnoreLayout : public Component {};

}  // namespace quorix
