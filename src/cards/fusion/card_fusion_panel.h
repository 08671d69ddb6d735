/// The fusion screen: two slots above the grid of the player's unlocked cards.
#pragma once

#include <string>
#include <vector>

#include "cards/fusion/fusion_selection.h"
#include "cards/list/card_list_panel.h"

namespace quorix {

class CardFusionPanel : public CardListPanel, public FusionSelection {
public:
    CardFusionPanel();

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnShow() override;

    void OnToggleGroupChange() override;
    /// Shows the page `offset` away from `page`; beyond the last one it only tells the player.
    void RefreshPage(int tab, int page, int offset);
    void SettingEmptyGridBtnState(bool state) { ShowPutBackCell(state); }
    void HideFusionCardParentBgKuangState();
    void UpdateFusionCardIdList();
    void SettingCardFusionGetPanelState(bool shown);
    /// Returns the card of a slot's tile to the grid.
    void CardPutback(GameObject* tile);
    /// Fuses the cards in the slots, or tells the player why not.
    void CardFusion();

    /// Drops from the grid and the slots what was locked on the details screen.
    void LockCurClickCardEvent();
    /// Drops the cards that a level-up has consumed.
    void CardUpLevelRefresh(const std::vector<int>& UpLevelCardIdList);

    /// The cards in the slots, in slot order.
    std::vector<int> FusionCardIdList;
    /// The rarity and the card that the last fusion made.
    std::string fusionGetCardType = "default";
    CardPtr fusionGetCardInfo;

private:
    std::vector<int> UnlistedCardIds() const override;
    void ClearSelection() override;
    void Close() override;
    void OnRegisterEvents();
    void ShowPreviousPage() override;
    void ShowNextPage() override { RefreshPage(curOnToggleIndex, showPageIndex, +1); }
    void PutBackSelection() override { CardPutback(clickOneCard); }

    std::vector<GameObject*> SlotTiles() const;
    void EmptySlots();
    /// Brings slots and grid up to date with what the details screen has done to the cards.
    void FollowCardChanges();

    Handle<Button> FusionBtn;
    std::vector<Handle<GameObject>> fusionCardParents;
    std::vector<Handle<GameObject>> fusionCardParentBgKuang;
    Handle<GameObject> cardFusionGetPanel;
};

}  // namespace quorix
