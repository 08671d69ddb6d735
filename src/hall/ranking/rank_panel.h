/// The ranking screen. It asks GameData for a page whenever the list is at its end, and adds the rows of the
/// pages that have arrived one by one, each page once and in order.
#pragma once

#include <vector>

#include "data/player/arena_records.h"
#include "engine/scene/component.h"

namespace quorix {

class Button;
class Scrollbar;

class RankPanel : public Component {
public:
    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnShow() override;
    void OnUpdate() override;
    void OnHide() override;

    /// Empties the list and loads it anew from the first rank.
    void RefreshRankData();
    /// Also forgets the rows that wait to be added.
    void HideRankAllItem();
    /// Starts adding the waiting rows, unless that is under way.
    void RefreshRankShow();
    Routine ShowRankItem(float waitTime);
    void InstantiateRankItem();
    void RefreshRankSelfDataShow();

private:
    void RefreshOnRequest();
    void TakeArrivedPage();
    bool HasWaitingRow() const { return showIndex < curShowRankInfos.size(); }

    Handle<Button> backBtn;
    Handle<Button> refreshBtn;
    Handle<GameObject> contentItem;
    Handle<GameObject> selfItemTran;
    Handle<Scrollbar> scrollbarItem;

    float refreshTimer = 0;
    /// The next page to take. It moves on only when that page has arrived.
    int showTimes = 0;
    std::vector<RankPtr> curShowRankInfos;
    size_t showIndex = 0;
    /// This showing has not begun its own load yet, so the pages in GameData are an earlier one's.
    bool firstData = true;
    Handle<GameObject> rankSelfItem;
    RoutineHandle rowTick_;
};

}  // namespace quorix
