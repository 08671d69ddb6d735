#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace quorix {

class CardArtHolder;
class Image;

/// The icon under the pointer during a drag. It tells the slots when it comes and goes, and makes the drop.
class DragSkillIcon : public Component {
public:
    void Bind(Fields& fields) override;
    void OnShow() override;
    void OnUpdate() override;

    Handle<Image> selfImage;
    std::vector<Handle<CardArtHolder>> slots;

private:
    /// Of two slots that it overlaps, the nearer.
    CardArtHolder* SlotBeneath() const;
    void TrackSlots();
    void Drop();

    Handle<CardArtHolder> over_;
};

}  // namespace quorix
