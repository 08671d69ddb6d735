/// What the team editor and the fusion screen share: rarity tabs over a paged grid of pooled tiles, in which
/// a put-back cell can appear. The layout is "Parts/CardList".
#pragma once

#include <string>
#include <vector>

#include "data/views/card_tile.h"
#include "engine/core/event.h"

namespace quorix {

class Button;
class ScrollView;
class Text;

/// The card that a tile shows.
const CardPtr& CardOf(const GameObject& tile);
/// False for a tile in a slot.
bool LiesInList(const GameObject& tile);
/// The tile in a slot, or null.
GameObject* TileIn(const GameObject& slot);

class CardListPanel : public Component {
public:
    void Bind(Fields& fields) override;
    void OnCreate() override;

    /// Tab 0 shows every rarity; this gives "N" for it.
    static std::string GetMonsterRare(int tab);
    static bool MatchesTab(const UserMonsterInfo& card, int tab);

    /// Shows the first page of a tab; 0 stands for the current one.
    virtual void RefreshCardShow(int tab);
    /// The tabs call it whenever one of them changes.
    virtual void OnToggleGroupChange();
    /// The cards of a tab on all its pages, in the order of the store.
    std::vector<CardPtr> ListedCards(int tab) const;
    virtual int AllPage(int tab) const;

    int curOnToggleIndex = 0;
    int showPageIndex = 0;

protected:
    CardListPanel(const char* tileName, int pageSize) : tileName_(tileName), pageSize_(pageSize) {}

    /// The identifiers of the cards that the screen keeps out of its list.
    virtual std::vector<int> UnlistedCardIds() const = 0;
    virtual void ClearSelection() = 0;
    virtual void Close() = 0;
    virtual void ShowPreviousPage() = 0;
    virtual void ShowNextPage() = 0;
    virtual void PutBackSelection() = 0;

    /// Clears the selection, because a selected tile would come back from the pool as another card.
    void ShowPage(int tab, int page);
    void RefreshPageShowTxt(int tab, int page);
    /// The cell follows the tiles, so that none moves; on a full page it takes the last one's place.
    void ShowPutBackCell(bool shown);
    /// A tile from the pool, last under `parent`, showing that card.
    GameObject* TakeTile(const CardPtr& card, GameObject* parent) const;
    std::vector<GameObject*> ListTiles() const;
    /// Has the button play its sound and then run the action.
    void Wire(Button* button, Action action);

    Handle<Button> backBtn;
    Handle<GameObject> monsterParent;
    Handle<ScrollView> childScrollRect;
    /// The put-back cell is its parent.
    Handle<Button> emptyGridBtn;
    Handle<GameObject> toggleGroup;
    /// Previous, next.
    std::vector<Handle<Button>> pageBtns;
    Handle<Text> pageShowTxt;
    Handle<GameObject> emptyNotice;

private:
    const char* tileName_;
    int pageSize_;
};

}  // namespace quorix
