/*
 * Presses, drags, types into and scrolls the controls of one sample scene, then checks what they
 * show and report. Callbacks append to local lists, so a test can compare the exact order and
 * number of reports and notice one too many. Layout is checked through positions and rectangles.
 * Within a test each step starts from where the one before left the control.
 */
#include <gmock/gmock.h>

#include "engine/scene/time.h"
#include "engine/ui/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "support/ui_driver.h"

namespace quorix {
namespace {

using testing::ElementsAre;

/// The sample scene, paused: controls must not depend on game time.
class ControlsTest : public testing::Test {
protected:
    ControlsTest() {
        // Comes before the load so that the scene is paused from its first frame.
        Time::SetScale(0);
        ui.LoadScene("Widgets");
    }

    InputField* OpenField() {
        // The field sits on a page that is hidden until its tab is pressed, so it can't be typed
        // into before.
        ui.Press("FormTab");
        return ui.Get<InputField>("Form/Name");
    }

    UiDriver ui;
};

TEST_F(ControlsTest, OnlyAnInteractableButtonActs) {
    ui.Snapshot("widgets");
    ui.Press("Disabled");
    EXPECT_FALSE(ui.IsShown("Popup"));

    ui.Get<Button>("Disabled")->SetInteractable(true);
    // Sits on the buttons' parent. The button is interactable by now, but a group above it that is
    // not must still block the press.
    auto* group = ui.Find("Buttons")->AddComponent<CanvasGroup>();
    group->interactable = false;
    ui.Press("Disabled");
    EXPECT_FALSE(ui.IsShown("Popup"));

    group->interactable = true;
    ui.Press("Disabled");
    ui.Run(0.3f);
    ui.Snapshot("widgets_popup");
    EXPECT_TRUE(ui.Sees("获得新卡牌"));
    ui.Press("Popup/Close");
    EXPECT_FALSE(ui.IsShown("Popup"));
}

TEST_F(ControlsTest, AGroupKeepsOneToggleOnAndTheOldOneReportsFirst) {
    std::vector<std::string> reports;
    for (const std::string name : {"ListTab", "CardsTab"}) {
        // Copies name into the callback, since the loop variable is gone by the time the toggle
        // reports.
        ui.Get<Toggle>(name)->onValueChanged.Add(
            [&, name](bool on) { reports.push_back(name + (on ? "+" : "-")); });
    }
    ui.Press("CardsTab");
    // Pressing the toggle that is already on changes nothing and must add no report.
    ui.Press("CardsTab");
    ui.Snapshot("widgets_cards");
    EXPECT_THAT(reports, ElementsAre("ListTab-", "CardsTab+"));
    EXPECT_TRUE(ui.IsShown("Cards") && ui.IsShown("CardsTab/On") && ui.IsShown("ListTab/Off"));
    EXPECT_FALSE(ui.IsShown("List"));

    // A hidden toggle still belongs to its group, so turning on another one must turn it off too.
    ui.Find("CardsTab")->SetActive(false);
    ui.Get<Toggle>("FormTab")->SetOn(true);
    EXPECT_FALSE(ui.Get<Toggle>("CardsTab")->IsOn());

    ui.Press("Sound");
    EXPECT_THAT(ui.Texts("Sound"), ElementsAre("关"));
}

TEST_F(ControlsTest, ASliderFollowsThePointerAndReportsOnlyChanges) {
    auto* slider = ui.Get<Slider>("Volume");
    ui.Press("Volume");
    EXPECT_NEAR(slider->Value(), 0.5f, 1e-4);
    // Goes far past the left end and off the track: the value stops at 0, and the height of the
    // pointer doesn't matter.
    ui.Drag("Volume/Knob", {-400, 100});
    EXPECT_EQ(slider->Value(), 0);

    std::vector<float> reports;
    slider->onValueChanged.Add([&](float value) { reports.push_back(value); });
    // The slider is at 0, so the first call reports nothing; 7 is cut to 1 and reported; the last
    // 1 is no change. One report remains.
    for (const float value : {0.0f, 7.0f, 1.0f}) slider->SetValue(value);
    EXPECT_THAT(reports, ElementsAre(1));
    EXPECT_EQ(ui.Get<Image>("Volume/Fill")->FillAmount(), 1);
    EXPECT_EQ(ui.Find("Volume/Knob")->Position().x, ui.Find("Volume/Travel")->WorldRect().Right());
}

TEST_F(ControlsTest, AFieldEditsWholeCharactersWithinItsLimit) {
    InputField* field = OpenField();
    field->characterLimit = 4;
    // The limit counts characters, not bytes. The line break is dropped, so 小a龙人 fills the four
    // places and the rest is cut off.
    ui.Type(field, "小a\n龙人多余");
    EXPECT_EQ(field->GetText(), "小a龙人");
    // From 小a龙人, Left puts the caret before 人 and Backspace removes 龙. After Home, Backspace finds
    // nothing to its left, and Delete takes 小, leaving a人.
    for (const Key key : {Key::Left, Key::Backspace, Key::Home, Key::Backspace, Key::Delete})
        ui.PressKey(key);
    EXPECT_EQ(field->GetText(), "a人");

    // The caret is at the start, so this selects the whole text. Cutting it leaves the field
    // empty, and the placeholder appears.
    ui.PressKey(Key::Shift, Key::End);
    ui.PressKey(Key::Control, Key::X);
    EXPECT_THAT(ui.Texts(field), ElementsAre("请输入昵称"));
    // Each paste adds two characters. The second reaches the limit of four, so the third adds
    // nothing.
    for (int i = 0; i < 3; ++i) ui.PressKey(Key::Control, Key::V);
    EXPECT_EQ(field->GetText(), "a人a人");

    field->digitsOnly = true;
    ui.Type(field, "1x二3");
    EXPECT_EQ(field->GetText(), "13");
}

TEST_F(ControlsTest, ACompositionShowsButCountsOnlyOnceFinished) {
    InputField* field = OpenField();
    std::vector<std::string> ended;
    field->onEndEdit.Add([&](const std::string& text) { ended.push_back(text); });
    ui.Type(field, "<i>");
    // Text still being composed is drawn but not yet part of the value. The Backspace that follows
    // belongs to the composition and must not delete the typed ">".
    InputFeed::Compose("long");
    ui.PressKey(Key::Backspace);
    ui.Snapshot("widgets_form");
    EXPECT_EQ(field->GetText(), "<i>");
    // Three glyphs for <i> and four for the composition. Had the tag been taken as markup, its
    // three would be missing.
    EXPECT_EQ(ui.Get<Text>("Name/Label")->Typeset()->glyphs.size(), 7u) << "typed tags are plain text";

    InputFeed::TypeText("龙");
    ui.Press("Confirm");
    // Confirm has ended the editing, so this text has no field to go to and must not turn up
    // later.
    InputFeed::TypeText("lost");
    ui.Step();
    EXPECT_THAT(ended, ElementsAre("<i>龙"));
    EXPECT_EQ(ui.TextOf(field), "<i>龙");
    EXPECT_FALSE(InputFeed::TextInputRect());
}

TEST_F(ControlsTest, TheCaretStaysInViewInALongText) {
    // Far wider than the field, so the text has to shift for the caret to be seen at its end, and
    // shift back for Home.
    ui.Type(OpenField(), std::string(30, 'W'));
    EXPECT_TRUE(ui.IsShown("Caret"));
    ui.PressKey(Key::Home);
    EXPECT_TRUE(ui.IsShown("Caret"));
}

TEST_F(ControlsTest, AListScrollsByDragWheelBarAndInertia) {
    auto* list = ui.Get<ScrollView>("List");
    auto* bar = ui.Get<Scrollbar>("List/Scrollbar");
    const auto offset = [&] { return list->Content()->AnchoredPosition().y; };
    EXPECT_EQ(bar->Value(), 1);

    // Starts on a button. Once the pointer drags, the gesture belongs to the list, so the button
    // must not open its popup.
    ui.Drag("Row3/Open", {0, 150});
    ui.Run(1);
    EXPECT_NEAR(offset(), 150, 2);
    EXPECT_FALSE(ui.IsShown("Popup"));

    ui.PointerDown(ui.PointOn("Row5"));
    ui.PointerMove(Input::PointerPosition() + Vec2{0, 100}, 5);
    ui.PointerUp();
    ui.Run(3);
    // The drags alone account for about 250, so the rest must come from the list rolling on after
    // the release.
    EXPECT_GT(offset(), 450);

    ui.Drag("List/Handle", {0, -600});
    EXPECT_EQ(bar->Value(), 0);
    EXPECT_TRUE(ui.CanPress("Row20/Open"));

    // The wheel brings the list back to the top, and the drag then pulls it beyond. The offset
    // goes below zero while held and springs back to exactly 0.
    ui.Scroll(list, -100);
    ui.Drag("Row1", {0, -200});
    EXPECT_LT(offset(), 0);
    ui.Run(1);
    EXPECT_EQ(offset(), 0);

    ui.ScrollTo("Row12");
    EXPECT_TRUE(ui.CanPress("Row12"));
    list->Reveal(*ui.Find("Row2"));
    EXPECT_NEAR(ui.Find("Row2")->WorldRect().Top(), ui.Find("List")->WorldRect().Top(), 0.01);

    ui.Press("CardsTab");
    ui.Drag("Cards/SR", {-600, 0});
    // For a list that scrolls sideways, 1 is the far right end.
    EXPECT_EQ(ui.Get<ScrollView>("Cards")->Position(), 1);
}

TEST_F(ControlsTest, AListKeepsItsPlaceAsItGrowsAndReadsAsEndedWhenShort) {
    auto* list = ui.Get<ScrollView>("List");
    const auto addRow = [&] {
        ui.Find("Row1")->Clone(list->Content());
        ui.Step(2);
    };
    list->ScrollToEnd();
    const float y = ui.Find("Row20")->Position().y;
    addRow();
    // The new row goes in below, so the rows in view must not move; the list is then no longer at
    // its end, and its position rises above 0.
    EXPECT_EQ(ui.Find("Row20")->Position().y, y);
    EXPECT_GT(list->Position(), 0);

    // With this set, a list that is at its end stays there when a row is added.
    list->followEnd = true;
    list->ScrollToEnd();
    addRow();
    EXPECT_EQ(list->Position(), 0);

    // Leaves one row, shorter than the view. With nothing to scroll the list reads as being at its
    // end and hides its bar.
    for (GameObject* row : list->Content()->Children()) row->SetActive(row->Name() == "Row2");
    ui.Step(2);
    EXPECT_TRUE(ui.CanPress("Row2"));
    EXPECT_EQ(ui.Get<Scrollbar>("List/Scrollbar")->Value(), 0);
    EXPECT_FALSE(ui.IsShown("List/Scrollbar"));
}

TEST_F(ControlsTest, AnAnimatorLeavesOneStateForTheNext) {
    auto* drawer = ui.Get<Animator>("Drawer");
    drawer->Play("Show");
    ui.Run(0.05f);
    EXPECT_TRUE(ui.IsShown("Drawer"));
    // Interrupts the opening after 0.05 seconds. The drawer must still end at exactly 0, with
    // nothing of the unfinished state left over.
    drawer->Play("Hide");
    ui.Run(0.5f);
    EXPECT_EQ(drawer->Owner()->AnchoredPosition().x, 0);
    EXPECT_THROW(drawer->Play("Dance"), std::invalid_argument);
}

}  // namespace
}  // namespace quorix
