/// A card that follows the pointer and drops the picked tile on release. The team editor is played by two
/// presses and never starts such a drag: while `mouseIsUp` is set, the card hides itself at once.
#pragma once

#include "cards/teams/team_selection.h"
#include "data/views/card_face.h"

namespace quorix {

class ScrollView;

class DragCardMonster : public Component, private TeamSelection {
public:
    void Bind(Fields& fields) override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    void InitInfo(const CardPtr& card);
    void MoveToPointer();

private:
    void Drop();

    Handle<CardFace> face;
    Handle<ScrollView> childScrollRect;
};

}  // namespace quorix
