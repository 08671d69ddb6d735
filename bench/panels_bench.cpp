#include <fmt/core.h>

#include <map>

#include "battle/drops/card_fall_prize_panel.h"
#include "data/design/static_data_root.h"
#include "data/views/open_card_details.h"
#include "engine/scene/time.h"
#include "figure.h"
#include "framework/messages/message_factory.h"
#include "framework/my_tool.h"
#include "framework/panels/ui_panel_mgr.h"
#include "hall/home/menu_panel.h"
#include "players.h"
#include "windowed_game.h"

namespace quorix {
namespace {

/// An opening lasts until the panel has sprung in and shows what the server answered.
constexpr float kOpeningSeconds = 0.5f;
constexpr float kTourFrame = 1.0f / 12;
constexpr float kWaitingFrame = 0.25f;
constexpr int kRipe = 50;
constexpr int kSrEgg = 3;
constexpr int kPagesOfAFullBox = 50;
constexpr char kOptionalUpdate[] =
    R"({"Version": "1.1_Optional", "Introduce": "新增十二种怪兽，修复了若干问题",
    "originList": [{"Name": "官方网站", "Url": "https://example.com/quorix"}]})";

/// Notes the slowest frame of each panel's first opening.
class Openings {
public:
    struct Opening {
        float secondsShown = 0;
        FrameCost slowest;
    };

    void Note(const FrameCost& frame) {
        for (const auto& [name, path] : UIPanelPath::Path) {
            const GameObject* panel = UIPanelMgr::Instance().GetUI(name);
            if (!panel || !panel->IsActive()) continue;
            Opening& opening = byPanel[name];
            if (opening.secondsShown < kOpeningSeconds) opening.slowest.RaiseTo(frame);
            opening.secondsShown += Time::RealDelta();
        }
    }

    std::map<std::string, Opening> byPanel;
};

/// From the logo on, a player with 999 cards sees every panel that is open to one.
class Tour : public WindowedGame {
public:
    explicit Tour(Window& window) : WindowedGame(window) {
        StartUp();
        VisitCards();
        VisitHall();
        VisitBattle();
        VisitWhatNoControlOpens();
        ReceiveTheGift();
        for (const auto& [name, path] : UIPanelPath::Path) {
            if (!openings.byPanel.contains(name)) throw std::runtime_error("the tour has missed " + name);
        }
    }

    Openings openings;

private:
    void Await(const std::string& panel) {
        frameSeconds = kWaitingFrame;
        RunUntilShown(panel);
        frameSeconds = kTourFrame;
        Run(kOpeningSeconds);
    }

    void Open(const std::string& button) {
        Press(button);
        Run(kOpeningSeconds);
    }

    void OpenBy(Action action) {
        StepWith(std::move(action));
        Run(kOpeningSeconds);
    }

    void Visit(const std::string& button, const std::string& wayBack) {
        Open(button);
        Press(wayBack);
    }

    void StartUp() {
        Account account = Veteran();
        for (const int battles : {kRipe, 0, 1}) account.AddEgg(kSrEgg, battles);
        account.WriteTo(server, device.identifier);
        server.SetVersionDocument(kOptionalUpdate);
        Launch();
        // The first frame has a figure of its own.
        Step();
        afterFrame.Add(&openings, &Openings::Note);
        Await(UIPanelName::VersionPanel);
        Press("VersionPanel/Close");
        Await(UIPanelName::mainScenePanel);
        ReadGuide();
    }

    void VisitCards() {
        Open("MenuPanel/Party");
        OpenBy([] { OpenCardDetails(SaveData::Cards().GetMonsterInfoFromID(1)); });
        Visit("CardDetailsPanel/LevelUp", "UpLevelPanel/Cancel");
        Press("CardDetailsPanel/Back");
        // Brings every portrait into memory.
        for (int page = 0; page < kPagesOfAFullBox; ++page) Press("CardPartyPanel/Next");
        Press("CardPartyPanel/Back");
        Visit("MenuPanel/Fusion", "CardFusionPanel/Back");
    }

    void VisitHall() {
        Visit("MenuPanel/Shop", "ShopPanel/Back");
        Visit("MenuPanel/Setting", "SettingPanel/Back");
        Visit("UserInfoBtn", "UserInfoPanel/Close");
        Visit("MainScenePanel/Arena", "ArenaPanel/Back");
        Open("MainScenePanel/Rank");
        Visit("RankPanel/Detail", "ArenaDetailPanel/Close");
        Press("RankPanel/Back");
    }

    void VisitBattle() {
        // The menu's button refuses a player whose box is full.
        OpenBy([this] { Get<MenuPanel>("MenuPanel")->EnterLevel(false); });
        RunUntilFighting();
        Visit("PlayerSlots/Details", "BattleCardPanel/Close");
        Visit("PauseBtn", "PausePanel/ResumeBtn");
        RunUntil([this] { return CanPress("BuffIcon"); });
        Hold("BuffIcon", kOpeningSeconds);
        EndFight(*Battle().Enemy, UIPanelName::openGameOverWinPanel, "NextLevelBtn");
        EndFight(*Battle().Player, UIPanelName::openGameOverFailPanel, "BackBtn");

        OpenBy([this] { Get<MenuPanel>("MenuPanel")->BattleHangup(); });
        EndFight(*Battle().Enemy, UIPanelName::AutoBattlePanel, "LookAwardBtn");
        Press("ViewFallPrizePanel/BackBtn");
        Press("AutoBattlePanel/BackBtn");
    }

    void EndFight(const Actor& loser, const std::string& result, const std::string& button) {
        RunUntilFighting();
        Defeat(loser);
        Await(result);
        Open(result + "/" + button);
    }

    void VisitWhatNoControlOpens() {
        OpenBy([] { ShowToast("卡牌数量已达上限"); });
        OpenBy([] { ShowOffer("卡槽数量即将达到上限，是否要解锁额外道具栏？", "提示", {}); });
        Press("DialogPanel/Cancel");
        RunUntil([] { return GameData::fallPrizeAnimEvents.empty(); });
        OpenBy([] {
            MyTool::OpenUIPanel(UIPanelName::cardFallPrizePanel)
                ->GetComponent<CardFallPrizePanel>()
                ->InitInfo(StaticDataRoot::Instance().GetMonsterBaseData().GetInfoById(1),
                           GameData::EggKindOf("SR"), 1);
        });
        for (const char* panel : {UIPanelName::goldShowPanel, UIPanelName::networkTipPanel,
                                  UIPanelName::getNetDateTimeTipPanel}) {
            OpenBy([panel] { MyTool::OpenUIPanel(panel); });
            MyTool::CloseUIPanel(panel);
        }
    }

    /// A full box takes no more cards, so these panels are opened by a new player.
    void ReceiveTheGift() {
        Quit();
        device.identifier = "newcomer";
        SignIn();
        Await(UIPanelName::bigGiftBagPanel);
        Press("BigGiftBagPanel/Get");
        Await(UIPanelName::newCardFeaturePanel);
        while (IsShown(UIPanelName::newCardFeaturePanel)) Press("NewCardFeaturePanel/Next");
    }
};

void ReportSlowest(const Openings& openings, double FrameCost::*part, const std::string& what) {
    const auto slowest = std::ranges::max_element(
        openings.byPanel, {}, [part](const auto& entry) { return entry.second.slowest.*part; });
    Report(fmt::format("Slowest first opening of {} panels with 999 cards, {} ({})", openings.byPanel.size(),
                       what, slowest->first),
           slowest->second.slowest.*part, AtMost(33, "ms"));
}

void EveryPanel() {
    Window window;
    window.Draw({});
    window.Present();
    const double emptyWindow = ResidentMegabytes();

    Tour tour(window);
    ReportSlowest(tour.openings, &FrameCost::prepared, "up to the driver's painting");
    ReportSlowest(tour.openings, &FrameCost::shown, "painted");
    for (const auto& [name, opening] : tour.openings.byPanel) {
        Remark(fmt::format("{}, painted ({:.1f} ms before)", name, opening.slowest.prepared),
               opening.slowest.shown, "ms");
    }
    Report("Peak memory above an empty window, after every panel and 999 cards",
           PeakResidentMegabytes() - emptyWindow, AtMost(120, "MB"));
}
QUORIX_FIGURES(EveryPanel);

}  // namespace
}  // namespace quorix
