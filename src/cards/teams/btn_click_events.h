/// The presses on a tile of the team editor. The first picks a card, the second says where it goes, and a
/// long one opens its details.
#pragma once

#include "cards/teams/team_selection.h"
#include "framework/widgets/holdable.h"

namespace quorix {

class BtnClickEvents : public Holdable<>, private TeamSelection {
public:
    void Bind(Fields& fields) override;

    /// Clears the selection and hides the put-back cell; the flag also takes the frame off the tile.
    static void ResetClickCardEvents(bool cardKuangAnimOneStateIsReset);
    void OpenCardDetailsPanel();

private:
    void OnPress() override;
    void OnLongPress() override { OpenCardDetailsPanel(); }

    void PickFirst();
    /// Trades the places of the two picks, of which the second may be an empty slot, and saves the team.
    static void CompleteMove();
    void SaveCardDetailsPageCards() const;

    Handle<GameObject> selfObj;
    Handle<GameObject> kuangAnim;
};

}  // namespace quorix
