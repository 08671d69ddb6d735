/// The pop-up that shows the saved team of the ranking entry in `GameData::RankDetailInstance`.
#pragma once

#include <optional>
#include <vector>

#include "data/player/arena_records.h"
#include "hall/arena/arena_card_monster.h"
#include "hall/arena/arena_views.h"
#include "net/client/worker_result.h"

namespace quorix {

class Button;
class Layout;

/// A tile that only shows its card: `bgBtn` takes a tap and does nothing with it.
class ArenaDetailCard : public ArenaCardMonster {
public:
    void Bind(Fields& fields) override;

private:
    Handle<Button> bgBtn;
};

class ArenaDetailPanel : public Component {
public:
    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnShow() override;
    void OnUpdate() override;

    void PanelEmptyAnim();
    /// Gives up the read of an earlier showing, so that its team never appears in this one.
    void GetTeamDataInfos();
    static void InstantiateTeamCard(GameObject* cardObj, GameObject* cardParent, CardPtr monsterInfo);

    void FreshShow_User() { ShowSelfCards(); }
    void ShowSelfCards();
    void HideSelfCards() { EmptySlots(contentSelf); }
    Routine UserCardAnim(float waitTime, size_t cardIndex, const Layout* tileLayout);

    // The rival's side. No ranking entry has a rival team.
    void FreshShow_Arean() { ShowRivalCards(); }
    void ShowRivalCards();
    void HideRivalCards() { EmptySlots(contentRival); }
    Routine AreanCardAnim(float waitTime, size_t cardIndex, const Layout* tileLayout);

private:
    static Routine DealTiles(std::vector<CardPtr> cards, TeamSlots slots, float waitTime, size_t cardIndex,
                             const Layout* tileLayout);

    Handle<Button> backBtn;
    Handle<GameObject> PanelEmpty;
    TeamSlots contentSelf;
    TeamSlots contentRival;

    /// The entry of this showing.
    RankPtr entry_;
    WorkerResult<std::optional<UserTeamInfos>> teamRead_;
};

}  // namespace quorix
