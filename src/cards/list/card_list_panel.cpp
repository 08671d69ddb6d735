/*
 * Fills a grid with one page of the cards that pass a tab's rarity filter and the screen's own
 * exclusions. Derived screens supply the exclusions, the clearing of the selection and the button
 * actions through virtual methods. A tab change goes through OnToggleGroupChange and
 * RefreshCardShow to ShowPage, which returns the old tiles to the pool, takes new ones and renews
 * the label. The list is filtered afresh from the store at each call, so page counts follow
 * changes in the collection.
 */
#include "cards/list/card_list_panel.h"

#include <algorithm>
#include <unordered_set>

#include "data/rules/game_data.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "framework/my_tool.h"
#include "framework/resources/pool_mgr.h"
#include "framework/widgets/pager.h"

namespace quorix {

const CardPtr& CardOf(const GameObject& tile) {
    return tile.GetComponent<CardTile>()->GetSelfInfo();
}

bool LiesInList(const GameObject& tile) {
    return tile.Parent()->Tag() == GameObjTag::cardContent;
}

GameObject* TileIn(const GameObject& slot) {
    return slot.ChildCount() > 0 ? slot.Child(0) : nullptr;
}

void CardListPanel::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, backBtn, monsterParent, childScrollRect, emptyGridBtn, toggleGroup, pageBtns,
                  pageShowTxt, emptyNotice);
    fields.Method("OnToggleGroupChange", [this] { OnToggleGroupChange(); });
}

void CardListPanel::OnCreate() {
    Wire(backBtn, [this] { Close(); });
    Wire(pageBtns.at(0), [this] { ShowPreviousPage(); });
    Wire(pageBtns.at(1), [this] { ShowNextPage(); });
    Wire(emptyGridBtn, [this] { PutBackSelection(); });
}

void CardListPanel::Wire(Button* button, Action action) {
    button->onClick.Add(this, [action = std::move(action)] {
        MyTool::PlayClick();
        action();
    });
}

std::string CardListPanel::GetMonsterRare(int tab) {
    return GameData::GetCurrentShowMonsterCardRare(tab);
}

bool CardListPanel::MatchesTab(const UserMonsterInfo& card, int tab) {
    // Tab 0 has to be let through first: GetMonsterRare gives "N" for it, which would leave just
    // one rarity.
    return tab == 0 || card.BaseInfo()->rare == GetMonsterRare(tab);
}

std::vector<CardPtr> CardListPanel::ListedCards(int tab) const {
    const std::vector<int> ids = UnlistedCardIds();
    const std::unordered_set<int> unlisted(ids.begin(), ids.end());
    std::vector<CardPtr> cards;
    for (const CardPtr& card : SaveData::Cards().GetInfos().InfosList) {
        if (!unlisted.contains(card->ID) && MatchesTab(*card, tab)) cards.push_back(card);
    }
    return cards;
}

int CardListPanel::AllPage(int tab) const {
    return PageCount(static_cast<int>(ListedCards(tab).size()), pageSize_);
}

void CardListPanel::RefreshCardShow(int tab) {
    ShowPage(tab == 0 ? curOnToggleIndex : tab, 0);
}

void CardListPanel::OnToggleGroupChange() {
    for (int tab = 0; tab < toggleGroup->ChildCount(); ++tab) {
        // A switch from tab 1 to tab 3 changes two toggles and so can call this more than once. A
        // call that finds no tab on but the current one does nothing.
        if (tab == curOnToggleIndex || !toggleGroup->Child(tab)->GetComponent<Toggle>()->IsOn()) continue;
        // Set before the refresh, because RefreshCardShow reads a 0 as the current tab: choosing
        // tab 0 would otherwise show the old one again.
        curOnToggleIndex = tab;
        RefreshCardShow(tab);
        MyTool::PlayAudio(ConstData::toggle);
        return;
    }
}

void CardListPanel::ShowPage(int tab, int page) {
    ClearSelection();
    PoolMgr::Instance().ReuseChildren(monsterParent, GameObjTag::emptyGrid);

    // Taken between the clearing and the filling, when the cells tagged emptyGrid are what is
    // left. Once the tiles are added, these cells are moved behind them.
    const std::vector<GameObject*> fixedCells = monsterParent->Children();
    const std::vector<CardPtr> cards = ListedCards(tab);
    for (const CardPtr& card : PageItems(cards, page, pageSize_)) TakeTile(card, monsterParent);
    for (GameObject* cell : fixedCells) cell->SetAsLastSibling();
    // Looks at the whole tab, so a page without tiles in a tab that has cards shows no notice.
    emptyNotice->SetActive(cards.empty());

    childScrollRect->ScrollToStart();
    showPageIndex = page;
    RefreshPageShowTxt(tab, page);
}

void CardListPanel::RefreshPageShowTxt(int tab, int page) {
    const int pageCount = AllPage(tab);
    ShowPageLabel(pageShowTxt, page, pageCount);
    TintPageButtons(pageBtns.at(0), pageBtns.at(1), page, pageCount);
}

void CardListPanel::ShowPutBackCell(bool shown) {
    emptyGridBtn->Owner()->Parent()->SetActive(shown);
    const std::vector<GameObject*> tiles = ListTiles();
    // With a page size of 8, the last of 8 tiles makes room for the cell; with 7 there is room
    // already and none is hidden.
    if (std::ssize(tiles) >= pageSize_) tiles.back()->SetActive(!shown);
}

GameObject* CardListPanel::TakeTile(const CardPtr& card, GameObject* parent) const {
    GameObject* tile = MyTool::TakeFromPool(tileName_, parent);
    tile->SetLocalScale(1);
    tile->GetComponent<CardTile>()->InitInfo(card);
    return tile;
}

std::vector<GameObject*> CardListPanel::ListTiles() const {
    std::vector<GameObject*> tiles = monsterParent->Children();
    std::erase_if(tiles, [](const GameObject* child) { return child->Tag() == GameObjTag::emptyGrid; });
    return tiles;
}

}  // namespace quorix
