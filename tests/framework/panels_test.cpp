/*
 * Checks how panels are opened, stacked, hidden and kept across scene loads, and how queued drop
 * effects are played. The fixture gives the listed panels one shared full-screen layout, so a
 * panel on top hides those below from presses, and a HookCounter on each records its building and
 * showing. The effect tests put callbacks into a shared queue and let frames pass while the
 * framework plays them.
 */
#include "framework/framework_test.h"
#include "framework/panels/dialog_root_manager.h"
#include "framework/panels/ui_panel_mgr.h"
#include "framework/signals.h"

namespace quorix {
namespace {

using testing::ElementsAre;

// Tells building from showing: created goes up when the panel is built, shown each time it is
// opened from a closed state.
class HookCounter : public Component {
public:
    void OnCreate() override { ++created; }
    void OnShow() override { ++shown; }

    int created = 0;
    int shown = 0;
};
QUORIX_COMPONENT(HookCounter);

class Panels : public FrameworkTest {
protected:
    // Defining the layouts before a test opens anything makes every name in the path table
    // openable.
    Panels() {
        for (const auto& [name, path] : UIPanelPath::Path) {
            Layouts::Define(path, R"(<Image name="Screen" anchor="stretch"><HookCounter/></Image>)");
        }
    }
};

TEST_F(Panels, EveryPanelOpensOnItsLayerAndClosesByName) {
    // A panel added to or taken from the layer table must be reflected in this count.
    ASSERT_EQ(UIPanelLayer::uIPanelLayer.size(), 34u);
    for (const auto& [name, layer] : UIPanelLayer::uIPanelLayer) {
        const GameObject* panel = MyTool::OpenUIPanel(name);
        ASSERT_TRUE(panel && panel->IsActive()) << name;
        // The path proves both the layer and the renaming: the layout calls its root Screen, but
        // the opened object bears the panel's name.
        EXPECT_EQ(panel->Path(),
                  fmt::format("Root/GameRoot/Dialog/DialogRoot_{}/UIPanelParent/{}", layer, name));
        EXPECT_TRUE(ScreenSignals::allUIPanelState.at(name));

        MyTool::CloseUIPanel(name);
        EXPECT_FALSE(panel->IsActive()) << name;
        EXPECT_FALSE(ScreenSignals::allUIPanelState.at(name));
    }
}

TEST_F(Panels, IsBuiltOnceAndShownAgainOnlyAfterBeingClosed) {
    const auto* shop = MyTool::OpenUIPanel("ShopPanel")->GetComponent<HookCounter>();
    // Opening a panel that is already open does not run OnShow again.
    MyTool::OpenUIPanel("ShopPanel");
    EXPECT_EQ(shop->shown, 1);

    MyTool::CloseUIPanel("ShopPanel");
    EXPECT_EQ(MyTool::OpenUIPanel("ShopPanel"), shop->Owner());
    EXPECT_EQ(shop->created, 1);
    EXPECT_EQ(shop->shown, 2);
}

TEST_F(Panels, OpeningRaisesWithinTheLayerButNotAboveAHigherOne) {
    MyTool::OpenUIPanel("ShopPanel");
    MyTool::OpenUIPanel("SettingPanel");
    EXPECT_FALSE(ui.CanPress("ShopPanel"));
    // Opening it again still brings the open panel to the front of its layer.
    MyTool::OpenUIPanel("ShopPanel");
    EXPECT_TRUE(ui.CanPress("ShopPanel"));

    // The arena panel is on a higher layer, so raising the shop within its own layer leaves the
    // arena on top.
    MyTool::OpenUIPanel("ArenaPanel");
    MyTool::OpenUIPanel("ShopPanel");
    EXPECT_TRUE(ui.CanPress("ArenaPanel"));
}

TEST_F(Panels, CloseListsAndCloseAllOnlyHide) {
    UIPanelMgr& manager = UIPanelMgr::Instance();
    EXPECT_EQ(manager.GetUI("ShopPanel"), nullptr);
    GameObject* shop = MyTool::OpenUIPanel("ShopPanel");
    GameObject* menu = MyTool::OpenUIPanel("MenuPanel");

    // The list of panels to close may hold null, and also the panel being opened, which must still
    // end up visible.
    manager.OpenUI("MenuPanel", 0, {shop, nullptr, menu});
    EXPECT_FALSE(shop->IsActive());
    EXPECT_TRUE(menu->IsActive());

    manager.CloseAll();
    EXPECT_FALSE(menu->IsActive());
    // Closing hides the panel but keeps the object, so the manager still returns it.
    EXPECT_EQ(manager.GetUI("MenuPanel"), menu);
}

TEST_F(Panels, AnUnknownNameOpensNothing) {
    EXPECT_EQ(MyTool::OpenUIPanel("NoSuchPanel"), nullptr);
    // The state is recorded by name even when nothing was built, and closing such a name must not
    // fail.
    EXPECT_TRUE(ScreenSignals::allUIPanelState.at("NoSuchPanel"));
    MyTool::CloseUIPanel("NoSuchPanel");
}

TEST_F(Panels, SurviveSceneLoadsAndTheRootExistsOnce) {
    const Handle<GameObject> shop = MyTool::OpenUIPanel("ShopPanel");
    MyTool::LoadScene("Second");
    // The first scene's layout brings a root of its own. Loading it again must leave the surviving
    // root as the single one, with the open shop still under it.
    MyTool::LoadScene("First");
    ui.Step();
    EXPECT_TRUE(shop && shop->IsActive());
    EXPECT_EQ(ui.FindAll("GameRoot").size(), 1u);
}

using DropEffects = FrameworkTest;

TEST_F(DropEffects, PlayOneAtOnceAndThenOneEveryStepOfRealTime) {
    for (const float timeScale : {0.0f, 4.0f}) {
        Time::SetScale(timeScale);
        // The first effect plays in the next step, so the zero point lies one frame ahead.
        const double start = Time::RealNow() + UiDriver::kFrame;
        std::vector<long> tenths;
        for (int i = 0; i < 5; ++i) {
            ScreenSignals::fallPrizeAnimEvents.push_back(
                [&] { tenths.push_back(std::lround((Time::RealNow() - start) * 10)); });
        }
        ui.RunUntil([] { return ScreenSignals::fallPrizeAnimEvents.empty(); });
        // Effects follow each other 0.7 seconds apart in real time: five of them take 2.8 seconds,
        // whether game time stands still or runs fourfold.
        EXPECT_THAT(tenths, ElementsAre(0, 7, 14, 21, 28));
    }
}

TEST_F(DropEffects, AFailingEffectDoesNotStallTheQueue) {
    bool played = false;
    ScreenSignals::fallPrizeAnimEvents = {[] { throw std::runtime_error("broken"); }, [&] { played = true; }};
    // One second is longer than the 0.7 between effects, so the second one gets its turn if the
    // failed one has left the queue.
    ui.Run(1);
    EXPECT_TRUE(played);
    EXPECT_EQ(ui.TakeExceptions().size(), 1u);
}

TEST_F(DropEffects, HaveAParentOnEachLayer) {
    const DialogRootManager& roots = DialogRootManager::Instance();
    EXPECT_EQ(roots.GetuIParentTrans(3)->Parent()->Name(), "DialogRoot_3");
    // A layer number without a root of its own falls back to layer 0.
    EXPECT_EQ(roots.GetuIParentTrans(7), roots.GetuIParentTrans(0));
}

}  // namespace
}  // namespace quorix
