#pragma once

#include "data/views/card_tile.h"

namespace quorix {

class Button;
class Text;

/// A card that could be fed. A tap selects or deselects it; while selected it shows its place in the
/// selection.
class CardItem : public CardTile {
public:
    void Bind(Fields& fields) override;
    void OnCreate() override { AddOnClickListenerEvent(); }

    /// Unselected.
    void InitInfo(CardPtr monsterInfo) override;
    /// A new card shows no level.
    void SettingMonsterCardLvShow(const UserMonsterInfo& monsterInfo);
    void AddOnClickListenerEvent();
    /// Adds the card's worth to the selection's, or takes it off, and has the result previewed.
    int ItemClickEvent(bool addUpLevelExp);
    /// Changes the numbers of the tiles that were selected after this one, on all pages.
    void RefreshCostCardNumTxt(int offsetValue);
    /// From 1; 0 while it is not selected.
    int Number() const { return number_; }

    Handle<Text> costCardNumTxt;
    Handle<Button> selfBtn;
    /// The mark of a card that is in a team.
    Handle<GameObject> TeamIsEmpty;
    bool clickIs = false;

private:
    void Select();
    void Deselect();
    void SetNumber(int number);

    Handle<GameObject> selectedMark_;
    int number_ = 0;
    /// As it was counted: an automatic battle may give the card experience while it is selected.
    int worth_ = 0;
};

}  // namespace quorix
