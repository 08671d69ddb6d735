#pragma once

#include <map>
#include <vector>

#include "cards/level_up/fodder_selection.h"
#include "data/player/user_monster_info.h"
#include "engine/scene/component.h"

namespace quorix {

class Button;
class CardItem;
class Text;

/// The pop-up in which cards are chosen to feed the one on the details screen, which previews the result.
class UpLevelPanel : public Component, public FodderSelection {
public:
    void Bind(Fields& fields) override;
    void OnShow() override { StartOver(); }
    void OnStart() override;

    void RefreshPageShowTxt(int pageIndexTemp);
    /// A page's tiles are made when it is first shown, and keep their selection while another is.
    void RefreshCardItems(int pageIndexTemp);
    /// Notes the page's highest selection number in `curPageShowMaxNum`.
    void GetCurrentPageShowMaxNum(int pageIndexTemp);
    void PageUp() { TurnTo(curPageIndex - 1); }
    void PageDown() { TurnTo(curPageIndex + 1); }
    void ReuseCardItems();
    void UpdateGoldShow(int gold);

    static inline int curPageIndex = 0;
    static inline int curPageShowMaxNum = 0;
    static inline std::map<int, std::vector<Handle<CardItem>>> pageCardList;

    int grandTotal_Page = 1;
    /// The card to be fed.
    CardPtr selfInfo;

    Handle<GameObject> numGrid;
    Handle<Button> confirmBtn, cancelBtn, pageUpBtn, pageDownBtn;
    Handle<Text> pageShowTxt;
    Handle<GameObject> cardItemParent;

private:
    void OnRegisterEvents();
    void StartOver();
    void BuildPage(int page);
    void TurnTo(int page);
    void Close(bool confirmed);

    /// Shown when there is nothing to feed.
    Handle<GameObject> emptyNotice_;
    /// Taken once per showing: a battle behind the screen may re-sort the store and so put a card on two
    /// pages.
    std::vector<CardPtr> fodder_;
};

}  // namespace quorix
