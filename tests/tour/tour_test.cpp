// Walks through every panel, first as a new player and then as one who has been at it for a while.
// scripts/screenshots.sh keeps the pictures.

#include <gmock/gmock.h>

#include <set>

#include "battle/drops/card_fall_prize_panel.h"
#include "data/views/card_tile.h"
#include "framework/my_tool.h"
#include "support/battle/campaign_rig.h"

namespace quorix {
namespace {

constexpr int kStage = 24;
// The longest wait for something to come up, not a time that is played out.
constexpr float kBattleSeconds = 900;
constexpr char kUpdate[] = R"({"Version": "1.1_Optional",
    "Introduce": "1. 新增十二种怪兽\n2. 竞技场匹配更快了\n3. 修复了若干问题",
    "originList": [{"Name": "官方网站", "Url": "https://example.com/quorix"}]})";

// Builds the account in memory: six team cards, 45 assorted ones, five copies of a team card and
// six eggs. That makes 56 cards against a userCardCount of 110.
Account Veteran() {
    Account me;
    me.profile.NickName = "追风的阿狸";
    me.profile.LastLevel = me.profile.HighestLevel = kStage;
    me.profile.userCardCount = 110;
    me.gold = 286400;

    std::vector<CardPtr> team;
    for (const int kind : {98, 128, 122, 140, 86, 134}) {
        // Levels follow from the kind: 98 % 4 is 2, which gives 24 - 2 - 2 = 20, while 128 gives
        // 22.
        const CardPtr card = me.AddCard(kind, kStage - 2 - kind % 4);
        card->LOCK = 1;
        card->SK1_LV = 3;
        card->SK2_LV = 2;
        UseAllSkills(*card);
        team.push_back(card);
    }
    me.SetTeam(0, team);
    // Since 19 and 125 share no factor, i * 19 % 125 does not repeat within 45 steps. These are 45
    // different kinds from 1 to 125, at levels 5 to 15.
    for (int i = 0; i < 45; ++i) me.AddCard(1 + i * 19 % 125, 5 + i % 11);
    for (int i = 0; i < 5; ++i) me.AddCard(team[1]->MID, 1 + i % 2)->exp = 20;
    for (const auto& [kind, battles] : {std::pair{1, 5}, {2, 10}, {1, 2}, {3, 12}, {2, 4}, {4, 31}}) {
        me.AddEgg(kind, battles, kind * 35);
    }
    return me;
}

// Drives the game through the rig. testing::Test has a Run of its own, so the using line is needed
// for a plain Run to mean the rig's.
class Tour : public testing::Test, public CampaignRig {
protected:
    using CampaignRig::Run;

    // Waits for the panel, lets it settle, and checks that it is still there before taking the
    // picture. A settling time of 0 is for panels that pass by without a press, such as the
    // loading panel. The name goes into visited for the final check.
    void Visit(const std::string& panel, float settleSeconds = 1) {
        RunUntilShown(panel, kBattleSeconds);
        Run(settleSeconds);
        EXPECT_TRUE(IsShown(panel)) << panel;
        Snapshot(panel);
        visited.insert(panel);
    }

    /// Of the shown tiles of that panel, counting from 0.
    GameObject* Tile(const std::string& within, int index) const {
        return Find(within)->GetComponentsInChildren<CardTile>().at(index)->Owner();
    }

    void AsANewPlayer() {
        // The document must be in place before Launch, as the version panel comes up early in the
        // start.
        server.SetVersionDocument(kUpdate);
        Launch();
        Visit("LogoPanel", 2.5f);
        Visit("VersionPanel");
        Press("VersionPanel/Close");
        Visit("LoginPanel", 0);
        Visit("LoadingPanel", 0);
        Visit("StartPanel", 2);
        Visit("BigGiftBagPanel", 2);
        Press("BigGiftBagPanel/Get");
        // The number of new cards is not fixed here: Next is pressed until the panel goes.
        Visit("NewCardFeaturePanel", 2);
        while (IsShown("NewCardFeaturePanel")) Press("NewCardFeaturePanel/Next");
        Visit("OpenEggPanel", 2);
        Press("OpenEggPanel/Close");
        Run(2);
        Snapshot("HallGuide");
        ReadGuide();
        // Ends the first player's game before the veteran signs in.
        Quit();
    }

    void AsAVeteran() {
        device.identifier = "veteran";
        SignIn(Veteran());
        Visit("MainScenePanel");
        Visit("MenuPanel");
    }

    void ThroughTheCards() {
        Press("MenuPanel/Party");
        Visit("CardPartyPanel");
        Hold(Tile("CardPartyPanel/Slot_2", 0), 1);
        Visit("CardDetailsPanel");
        Press("CardDetailsPanel/LevelUp");
        Run(0.5f);
        Press("UpLevelPanel/0_1");
        Visit("UpLevelPanel");
        Press("UpLevelPanel/Cancel");
        Press("CardDetailsPanel/Back");
        Press("CardPartyPanel/Back");

        Press("MenuPanel/Fusion");
        for (const char* slot : {"CardFusionPanel/Slot_1", "CardFusionPanel/Slot_2"}) {
            // The tile is looked up again for each slot, since Tile counts those shown at that
            // moment.
            Press(Tile("CardFusionPanel/Grid", 2));
            Press(slot);
        }
        Visit("CardFusionPanel");
        Press("CardFusionPanel/Back");
    }

    void AroundTheHall() {
        for (const auto& [button, panel, back] :
             {std::tuple{"MenuPanel/Shop", "ShopPanel", "ShopPanel/Back"},
              {"MenuPanel/Setting", "SettingPanel", "SettingPanel/Back"},
              {"UserInfoBtn", "UserInfoPanel", "UserInfoPanel/Close"},
              {"MainScenePanel/Arena", "ArenaPanel", "ArenaPanel/Back"}}) {
            Press(button);
            Visit(panel, 4);
            Press(back);
        }
        Press("MainScenePanel/Rank");
        Visit("RankPanel", 3);
        Press("RankPanel/Detail");
        Visit("ArenaDetailPanel");
        Press("ArenaDetailPanel/Close");
        Press("RankPanel/Back");

        // Losing the connection brings up the tip. The connection is restored before Reconnect is
        // pressed, and the walk goes on only once the tip has gone.
        device.online = false;
        Visit("NetworkTipPanel");
        device.online = true;
        Press("NetworkTipPanel/Reconnect");
        RunUntil([&] { return !IsShown("NetworkTipPanel"); });
    }

    void IntoBattle() {
        Press("MenuPanel/Battle");
        Press("SpeedBtn");
        Visit("ToastPanel", 0.5f);
        // The picture waits for a busy moment: three buff icons and a spell's text at the same
        // time.
        RunUntil([&] { return FindAll("BuffIcon").size() >= 3 && IsShown("ToastText_Spell"); },
                 kBattleSeconds);
        Visit("BattlePanel", 0.1f);
        RunUntil([&] { return CanPress("BuffIcon"); }, kBattleSeconds);
        // The pointer stays down while the tooltip is photographed and is lifted afterwards.
        PointerDown(PointOn("BuffIcon"));
        Visit("ToolTipPanel", 0.3f);
        PointerUp();
        Press("PlayerSlots/Details");
        Visit("BattleCardPanel", 0.5f);
        Press("BattleCardPanel/Close");
        Press("PauseBtn");
        Visit("PausePanel");
        Press("PausePanel/ResumeBtn");
        // Both outcomes are forced: the enemy falls for the win panel, and in the next stage the
        // player falls for the fail panel.
        Defeat(*Battle().Enemy);
        Visit("GameOverWinPanel", 2);
        Press("GameOverWinPanel/NextLevelBtn");
        RunUntilFighting();
        Defeat(*Battle().Player);
        Visit("GameOverFailPanel", 2);
        Press("GameOverFailPanel/BackBtn");

        Press("MenuPanel/Auto");
        Visit("DialogPanel");
        Press("DialogPanel/Confirm");
        RunUntilShown("BattlePanel");
        RunUntilFighting();
        Defeat(*Battle().Enemy);
        Visit("AutoBattlePanel", 0.5f);
        Press("LookAwardBtn");
        Visit("ViewFallPrizePanel", 0.5f);
        Press("ViewFallPrizePanel/BackBtn");
        Press("AutoBattlePanel/BackBtn");
    }

    /// No control leads to these.
    void OffTheBeatenTrack() {
        // Lets the queued prize animations run out before further panels are opened.
        RunUntil([] { return GameData::fallPrizeAnimEvents.empty(); });
        Press("MenuPanel/Shop");
        Run(3);
        // This panel needs its contents, a card kind, an egg kind and a number, before the loop
        // below takes its picture.
        MyTool::OpenUIPanel(UIPanelName::cardFallPrizePanel)
            ->GetComponent<CardFallPrizePanel>()
            ->InitInfo(&Kind(126), GameData::EggKindOf("SR"), 305);
        for (const char* panel : {"CardFallPrizePanel", "GoldShowPanel", "GetNetDateTimeTipPanel"}) {
            MyTool::OpenUIPanel(panel);
            Visit(panel);
            MyTool::CloseUIPanel(panel);
        }
    }

    std::set<std::string> visited;
};

// The steps build on each other: the veteran signs in after the first game has quit, and each
// later step starts from the hall that the one before returns to. A panel in UIPanelPath::Path
// that no step visits fails here by name, so a new panel needs a Visit.
TEST_F(Tour, ReachesEveryPanel) {
    AsANewPlayer();
    AsAVeteran();
    ThroughTheCards();
    AroundTheHall();
    IntoBattle();
    OffTheBeatenTrack();
    for (const auto& [panel, layout] : UIPanelPath::Path) EXPECT_TRUE(visited.contains(panel)) << panel;
}

}  // namespace
}  // namespace quorix
