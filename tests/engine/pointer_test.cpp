/*
 * Drives the pointer through UiDriver or raw InputFeed calls and checks which object is hit and
 * which events reach it. Most tests attach a PointerLog to an object and compare its list of
 * events, while the hit tests ask Canvas directly by way of HitName. Distances are from the middle
 * of the screen. The root of the shown XML answers to "Test", so that name in an expectation means
 * the root, often a backdrop that catches what nothing above it took.
 */
#include <gmock/gmock.h>

#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "support/ui_driver.h"

namespace quorix {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class PointerLog : public Component,
                   public PointerDownListener,
                   public PointerUpListener,
                   public PointerClickListener,
                   public PointerEnterListener,
                   public PointerExitListener,
                   public DropListener {
public:
    void OnPointerDown(const PointerEvent&) override {
        // Polled input must already agree with the event while it is being delivered. Otherwise
        // the entry reads "stale down" and fails whichever test expects "down". The pointer counts
        // as a held key here, as most tests press no other.
        events.push_back(Input::PointerWentDown() && Input::AnyKeyHeld() ? "down" : "stale down");
    }
    void OnPointerUp(const PointerEvent&) override { events.push_back("up"); }
    void OnPointerClick(const PointerEvent&) override { events.push_back("click"); }
    void OnPointerEnter(const PointerEvent&) override { events.push_back("enter"); }
    void OnPointerExit(const PointerEvent&) override { events.push_back("exit"); }
    void OnDrop(const PointerEvent& event) override { events.push_back("drop " + event.dragged->Name()); }

    std::vector<std::string> events;
};

class Draggable : public Component, public DragListener {
public:
    // Only adds up the movement and leaves the object where it is, so a dragged card does not
    // follow the pointer.
    void OnDrag(const PointerEvent& event) override { travelled += event.delta; }
    Vec2 travelled{0};
};

class LeftHalfOpen : public Component, public HitFilter {
public:
    bool AcceptsHit(Vec2 point) const override { return point.x > 0; }
};

class PointerTest : public testing::Test {
protected:
    std::vector<std::string>& Listen(std::string_view path) {
        // The reference points into the new component, so it must not be read once that object is
        // destroyed.
        return ui.Find(path)->AddComponent<PointerLog>()->events;
    }
    static std::string HitName(Vec2 point) {
        const GameObject* hit = Canvas::HitTest(point);
        return hit ? hit->Name() : "";
    }

    UiDriver ui;
};

TEST_F(PointerTest, EventsBubbleAndAClickNeedsItsReleaseOnTheSameObject) {
    ui.ShowXml(R"(<Object name="Tile"><Image name="Art" size="100"/></Object>)");
    auto& events = Listen("Test");
    ui.Press("Art");
    // The exchange empties the log, so the next check sees only what follows. There is no second
    // "enter" below because the pointer never left in between.
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("enter", "down", "up", "click"));
    ui.Drag("Art", {200, 0});
    EXPECT_THAT(events, ElementsAre("down", "exit", "up"));
}

TEST_F(PointerTest, PressesWithinOneFrameAreAllSeenEvenWhilePaused) {
    ui.ShowXml(R"(<Image name="Tile" size="100"/>)");
    auto& events = Listen("Test");
    Time::SetScale(0);
    // Two taps and a key stroke are queued before a single Step. They are played out one change at
    // a time over the following frames: the first Step shows the pointer held, the second shows it
    // released. Were they merged into one frame, a tap would be lost.
    for (int tap = 0; tap < 2; ++tap) {
        InputFeed::PointerDown({0, 0});
        InputFeed::PointerUp({0, 0});
    }
    InputFeed::KeyDown(Key::Space);
    InputFeed::KeyUp(Key::Space);
    ui.Step();
    EXPECT_TRUE(Input::PointerHeld());
    ui.Step();
    EXPECT_TRUE(Input::PointerWentUp());
    ui.RunUntil([] { return Input::KeyWentDown(Key::Space) && Input::KeyHeld(Key::Space); }, 0.1f);
    ui.Step();
    EXPECT_FALSE(Input::AnyKeyHeld());
    EXPECT_THAT(events, ElementsAre("enter", "down", "up", "click", "down", "up", "click"));
}

TEST_F(PointerTest, APressEndsWithoutAClickWhenItsObjectOrTheWindowGoes) {
    ui.ShowXml(R"(<Image name="Tile" size="100"/>)");
    auto& events = Listen("Test");
    ui.PointerDown({0, 0});
    // Ends the press from outside, as when the window loses its input. The later PointerUp must
    // add neither a second "up" nor a click.
    InputFeed::ReleaseAll();
    ui.PointerUp();
    ui.Step();
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("enter", "down", "up"));

    ui.PointerDown({0, 0});
    ui.Find("Test")->SetActive(false);
    ui.PointerUp();
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("down", "up"));

    ui.Find("Test")->SetActive(true);
    ui.PointerDown({0, 0});
    // The log goes with the object, so nothing is compared here; the release only has to pass
    // without an error.
    ui.Find("Test")->Destroy();
    ui.Step();
    ui.PointerUp();
}

TEST_F(PointerTest, TheHitTestFollowsOrderClipsGroupsFiltersAndPlacement) {
    ui.ShowXml(R"(<Image name="Back" anchor="stretch">
        <Image name="Lifted" pos="-200,400" size="100"><SortOrder/></Image>
        <Image name="Later" pos="-200,400" size="200"/>
        <Clip name="Window" pos="200,400" size="100"><Image name="Clipped" size="300"/></Clip>
        <CanvasGroup name="Ghost" pos="-200,200" blocksRaycasts="false"><Image name="Open" size="100"/></CanvasGroup>
        <Image name="Turned" pos="200,200" size="100,20" rotation="90" scale="2"/>
        <Image name="Flat" pos="0,-200" size="100" scale="1,0,1"/>
        <Text name="Label" pos="0,-400" size="100" text="字"/>
        <Image name="Filtered" size="100"/>
    </Image>)");
    ui.Find("Filtered")->AddComponent<LeftHalfOpen>();
    // Lifted wins over its later sibling through SortOrder, but reaches only 50, so 80 to the
    // right Later is hit. The clip ends at x = 250, which leaves 260 to the root although Clipped
    // is wider. Turned becomes 40 wide and 200 high, so 90 above its middle hits and 40 beside it
    // misses. Flat has no height, and Ghost and Label let the pointer through.
    const std::pair<Vec2, std::string> cases[] = {
        {{-200, 400}, "Lifted"}, {{-120, 400}, "Later"}, {{240, 400}, "Clipped"}, {{260, 400}, "Test"},
        {{-200, 200}, "Test"},   {{200, 290}, "Turned"}, {{240, 200}, "Test"},    {{0, -200}, "Test"},
        {{0, -400}, "Test"},     {{10, 0}, "Filtered"},  {{-10, 0}, "Test"},
    };
    for (const auto& [point, name] : cases) EXPECT_EQ(HitName(point), name) << point.x << ", " << point.y;
}

TEST_F(PointerTest, ASmallControlGrowsToAFingerButNeverOverItsNeighbour) {
    ui.ShowXml(R"(<Image name="Back" anchor="stretch">
        <Button name="Left" pos="-20,0" size="40"/><Button name="Right" pos="20,0" size="40"/>
    </Image>)");
    // The buttons meet at x = 0, and the added margin of Right must not claim a point inside Left.
    // Outside, 22 beyond both edges still hits, while 26 beyond the right edge does not, so the
    // margin lies between the two.
    EXPECT_EQ(HitName({-5, 0}), "Left");
    EXPECT_EQ(HitName({62, 42}), "Right");
    EXPECT_EQ(HitName({66, 0}), "Test");
}

TEST_F(PointerTest, ADragIsDroppedOnWhatLiesUnderIt) {
    ui.ShowXml(R"(<Object name="Board">
        <Image name="Card" size="100"/><Image name="Slot" pos="200,50" size="100"/></Object>)");
    const auto* card = ui.Find("Card")->AddComponent<Draggable>();
    auto& events = Listen("Slot");
    ui.DragTo("Card", "Slot");
    EXPECT_EQ(card->travelled, Vec2(200, 50));
    // The press belongs to the card, so the slot gets no "up" from the release.
    EXPECT_THAT(events, ElementsAre("enter", "drop Card"));
}

TEST_F(PointerTest, ScrollingEndsThePressOfATileButAShakyTapStillClicks) {
    ui.ShowXml(
        R"(<ScrollView name="List" size="300" content="Tile"><Image name="Tile" size="300,900"/></ScrollView>)");
    auto& events = Listen("Tile");
    ui.Drag("Tile", {0, 5});
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("enter", "down", "up", "click"));
    ui.PointerDown({0, 0});
    ui.PointerMove({0, 60});
    // The move of 60 already ends the press, before the pointer is released. A move of 5, as
    // above, is too short to count as scrolling.
    EXPECT_THAT(events, ElementsAre("down", "up"));
    ui.PointerUp();
    EXPECT_THAT(events, testing::Not(testing::Contains("click")));
}

TEST_F(PointerTest, TheDriverNamesWhatIsInTheWayAndKeepsExceptions) {
    ui.LoadScene("Widgets");
    ui.PressText("对话框");
    EXPECT_THAT([&] { ui.Press("Buttons/Confirm"); }, ThrowsMessage<UiError>(HasSubstr("Popup/Blocker")));
    EXPECT_THAT([&] { ui.PressText("全部开启"); }, ThrowsMessage<UiError>(HasSubstr("Popup/Blocker")));
    EXPECT_THAT([&] { ui.Press("Row20"); }, ThrowsMessage<UiError>(HasSubstr("out of view")));

    ui.Get<Button>("Look")->onClick.Add([] { throw std::runtime_error("broken handler"); });
    // The handler's exception does not come out of Press. The driver keeps it until TakeExceptions
    // hands it over.
    ui.Press("Look");
    EXPECT_THAT(ui.TakeExceptions(), ElementsAre(HasSubstr("broken handler")));
}

}  // namespace
}  // namespace quorix
