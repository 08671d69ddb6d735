/// The presses on a team slot itself: it takes the picked card, or waits for one.
#pragma once

#include <vector>

#include "cards/teams/team_selection.h"
#include "engine/ui/pointer.h"

namespace quorix {

class EnterOrExit : public Component, public PointerDownListener, private TeamSelection {
public:
    void Bind(Fields& fields) override;
    void OnPointerDown(const PointerEvent& event) override;

    /// Has the team saved as it stands, then sets this slot's frame.
    void SettingCardKuangState(bool state);
    void ShowFrame(bool shown);

private:
    void TakePickedCard();
    void WaitForCard();
    int selfPosIndex() const { return slotNumber - 1; }

    /// From 1.
    int slotNumber = 1;
    /// The frames of all slots.
    std::vector<Handle<GameObject>> cardKuangObjs;
};

}  // namespace quorix
