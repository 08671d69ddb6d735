#include "engine/render/damage.h"

#include <algorithm>

namespace quorix {

namespace {

// Each area draws the items that reach into it once more, so many small ones cost more than they save.
constexpr std::size_t kMaxAreas = 12;
// How many items may appear or vanish in one place before all that follow them count as changed too.
constexpr std::size_t kLookAhead = 48;

Rect Union(const Rect& a, const Rect& b) {
    return Rect::FromCorners({std::min(a.x, b.x), std::min(a.y, b.y)},
                             {std::max(a.Right(), b.Right()), std::max(a.Top(), b.Top())});
}

float AreaOf(const Rect& rect) {
    return rect.width * rect.height;
}

/// A position in a draw list.
struct Cursor {
    const DrawList& list;
    std::size_t index;

    std::size_t Remaining() const { return list.Items().size() - index; }
    const DrawItem& Peek(std::size_t ahead) const { return list.Items()[index + ahead]; }

    /// Whether the item `ahead` of this cursor gives the same pixels as the one at `other`.
    bool Matches(std::size_t ahead, const Cursor& other) const {
        if (ahead >= Remaining() || other.Remaining() == 0) return false;
        const DrawItem& mine = Peek(ahead);
        const DrawItem& theirs = other.Peek(0);
        if (mine.kind != DrawItem::Kind::Mesh) return mine == theirs;
        return mine.state == theirs.state && mine.sprite == theirs.sprite &&
               std::ranges::equal(list.Vertices(mine), other.list.Vertices(theirs));
    }
};

}  // namespace

void Damage::Add(Rect area) {
    if (area.IsEmpty()) return;
    auto partner = std::ranges::find_if(areas_, [&](const Rect& other) { return other.Overlaps(area); });
    if (partner == areas_.end() && areas_.size() == kMaxAreas) {
        partner = std::ranges::min_element(
            areas_, {}, [&](const Rect& other) { return AreaOf(Union(area, other)) - AreaOf(other); });
    }
    if (partner == areas_.end()) return areas_.push_back(area);

    area = Union(area, *partner);
    areas_.erase(partner);
    Add(area);
}

// Items that match in the same order leave their pixels as they were; every other item is damage.
void Damage::AddDifference(const DrawList& before, std::size_t firstBefore, const DrawList& after,
                           std::size_t firstAfter) {
    Cursor old{before, firstBefore};
    Cursor now{after, firstAfter};
    const auto damage = [this](Cursor& cursor, std::size_t count) {
        for (; count > 0 && cursor.Remaining() > 0; --count, ++cursor.index)
            Add(cursor.Peek(0).VisibleBounds());
    };

    while (old.Remaining() > 0 || now.Remaining() > 0) {
        if (old.Matches(0, now)) {
            ++old.index;
            ++now.index;
            continue;
        }
        std::size_t ahead = 1;
        while (ahead <= kLookAhead && !old.Matches(ahead, now) && !now.Matches(ahead, old)) ++ahead;
        if (ahead > kLookAhead) {
            damage(old, 1);
            damage(now, 1);
        } else {
            damage(old.Matches(ahead, now) ? old : now, ahead);
        }
    }
}

}  // namespace quorix
