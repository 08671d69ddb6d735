/*
 * Builds small UI trees, mostly from inline XML, and checks what is drawn and where layouts put
 * things. Draw lists give the kind, tint, order and origin of items, screenshots give the pixels
 * that a fill or shader covers, and world rectangles give the layout. Zero is the middle of the
 * screen with y growing upwards, and a Rect is its lower left corner, width and height. The root
 * element is found as "Test", whatever name the XML gives it.
 */
#include <gmock/gmock.h>

#include "engine/render/screenshot.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/material.h"
#include "engine/ui/overlay_label.h"
#include "engine/ui/text.h"
#include "support/ui_driver.h"

namespace quorix {
namespace {

DrawList Drawn() {
    DrawList list;
    Canvas::BuildDrawList(list);
    return list;
}

/// Which points a red graphic covers, as '#' and '.'.
std::string RedAt(const UiDriver& ui, std::initializer_list<Vec2> points) {
    const Screenshot picture = ui.Picture();
    std::string marks;
    for (const Vec2& point : points) marks += picture.At(point).r > 0.9f ? '#' : '.';
    return marks;
}

TEST(Graphics, EachFillCoversItsShare) {
    UiDriver ui;
    auto* image = ui.ShowXml(R"(<Image name="Bar" size="200" color="#FF0000"/>)")->GetComponent<Image>();
    const std::tuple<Fill, float, std::string> cases[] = {
        {Fill::Left, 0.5f, "..##"},      {Fill::Right, 0.5f, "##.."},
        {Fill::Bottom, 0.5f, ".##."},    {Fill::Top, 0.5f, "#..#"},
        {Fill::Clockwise, 0.7f, "###."}, {Fill::CounterClockwise, 0.2f, "...#"},
        {Fill::Clockwise, 0.0f, "...."}, {Fill::None, 0.0f, "####"},
    };
    // The corners run clockwise from the top right, so a left half gives "..##". Round fills start
    // at the top, which puts the corners at 0.125, 0.375, 0.625 and 0.875 of a turn: 0.7 clockwise
    // passes three of them. Fill::None ignores the amount.
    for (const auto& [fill, amount, covered] : cases) {
        image->fill = fill;
        image->SetFillAmount(amount);
        EXPECT_EQ(RedAt(ui, {{90, 90}, {90, -90}, {-90, -90}, {-90, 90}}), covered) << static_cast<int>(fill);
    }
}

TEST(Graphics, ASlicedBarGetsShorterInsteadOfBeingCut) {
    UiDriver ui;
    ui.ShowXml(R"(<Image name="Bar" size="200,22" sprite="UI/bar_red" fill="Left" fillAmount="0.25"/>)");
    const DrawItem item = Drawn().Items().at(0);
    EXPECT_EQ(item.kind, DrawItem::Kind::Sliced);
    // The rectangle itself shrinks to a quarter of 200 and keeps its left edge at -100.
    EXPECT_EQ(item.rect, (Rect{-100, -11, 50, 22}));
}

TEST(Graphics, TheHoleShadersLeaveTheirHoleOpen) {
    UiDriver ui;
    ui.ShowXml(
        R"(<Image name="Mask" size="700" material="Hole"><Material name="Hole" color="#FF0000"/></Image>)");
    auto* material = ui.Get<Material>("Hole");
    material->SetVector("_Center", {50, -30, 0, 0});
    material->SetFloat("_Slider", 100);
    material->SetFloat("_SliderX", 100);
    material->SetFloat("_SliderY", 90);
    // Seen from the centre, the second point is 95 to the right, inside both holes. The third is
    // off by 90 and 80, about 120 away: outside a radius of 100, but inside a box reaching 100
    // sideways and 90 upwards. The fourth, at 110, is outside both, and the last misses the 700
    // wide image.
    const std::initializer_list<Vec2> points{{50, -30},  {145, -30},  {140, 50},
                                             {160, -30}, {-340, 340}, {0, 400}};
    material->shader = Shader::CircleHole;
    EXPECT_EQ(RedAt(ui, points), "..###.");
    material->shader = Shader::RectHole;
    EXPECT_EQ(RedAt(ui, points), "...##.");
}

TEST(Graphics, AButtonSinksWithItsLabelAndAnIdleFrameEqualsTheLast) {
    UiDriver ui;
    ui.Show("Parts/Button");
    const DrawList atRest = Drawn();
    ui.Step();
    EXPECT_EQ(Drawn(), atRest);

    ui.PointerDown({0, 0});
    const DrawList pressed = Drawn();
    ASSERT_EQ(pressed.Items().size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(pressed.Items()[i].state.placement.origin.y,
                  atRest.Items()[i].state.placement.origin.y - 5);
    }
    // Leaving the button lifts it again although the pointer is still down.
    ui.PointerMove({300, 300});
    EXPECT_EQ(Drawn(), atRest);
}

TEST(Graphics, GroupsMultiplyOpacityAndClipsCull) {
    UiDriver ui;
    ui.ShowXml(R"(<Clip name="Window" size="100"><CanvasGroup alpha="0.5"/>
        <Text name="In" size="80" text="字" color="#FFFFFF/0.5"/><Image name="Out" pos="200,0" size="80"/></Clip>)");
    const DrawList list = Drawn();
    ASSERT_EQ(list.Items().size(), 1u);
    // The group's 0.5 times the text colour's own 0.5. The image starts at x = 160, beyond the
    // clip's edge at 50, so it adds no item.
    EXPECT_FLOAT_EQ(list.Items()[0].state.tint.a, 0.25f);
    EXPECT_TRUE(ui.Get<Image>("Out")->IsCulled());
}

TEST(Graphics, AnOverlayLabelIsDrawnLastWhereverItsObjectStands) {
    UiDriver ui;
    ui.ShowXml(
        R"(<Clip name="Window" size="10"><OverlayLabel name="Rate"/><Image name="Cover" size="10"/></Clip>)");
    ui.Get<OverlayLabel>("Rate")->Set({0, 120, 300, 300}, "FPS:60.00", {});
    const DrawList list = Drawn();
    ASSERT_EQ(list.Items().size(), 2u);
    // The label comes before Cover in the tree and lies far outside the clip of 10, yet it is
    // neither cut away nor covered.
    EXPECT_EQ(list.Items().back().textOrigin, Vec2(-375, 547));
}

TEST(LayoutGroups, NestedGroupsFollowAGrowingTextWithinOneFrame) {
    UiDriver ui;
    const GameObject* outer = ui.ShowXml(R"(
        <ColumnLayout name="Outer" size="200,0" pivot="0,1" padding="10" spacing="5" stretch="true" fit="true">
          <Image name="Backdrop" anchor="stretch"><IgnoreLayout/></Image>
          <ColumnLayout name="Inner" stretch="true" fit="true"><Text name="Line" fit="Height" text="短"/></ColumnLayout>
          <Image name="Hidden" size="50" active="false"/>
          <Image name="Footer" size="0,30"/>
        </ColumnLayout>)");
    const float oneLine = ui.Find("Line")->Size().y;
    ui.Get<Text>("Line")->SetText("一段很长很长的文字需要折成好几行才放得下");
    ui.Step();
    const float height = ui.Find("Line")->Size().y;
    EXPECT_GT(height, 2 * oneLine);
    // Padding of 10 twice, one spacing of 5 and the footer's 30 make 55. The backdrop and the
    // inactive image take neither room nor spacing.
    EXPECT_EQ(outer->Size(), Vec2(200, height + 55));
    EXPECT_EQ(ui.Find("Footer")->WorldRect(), (Rect{10, -45 - height, 180, 30}));
}

TEST(LayoutGroups, AGridWrapsAndCanBeArrangedAtOnce) {
    UiDriver ui;
    ui.ShowXml(R"(<GridLayout name="Grid" size="320,0" pivot="0,1" cell="100,50" spacing="10" fit="true">
        <Repeat count="4"><Image name="Cell{i}"/></Repeat></GridLayout>)");
    // Three cells and two gaps fill 320 exactly, so the fourth cell starts a second row, 60 below
    // the first.
    EXPECT_EQ(ui.Find("Cell4")->WorldRect(), (Rect{0, -110, 100, 50}));
    ui.Find("Cell1")->SetActive(false);
    // Arranges without a Step, so the new places can be read in the same frame.
    LayoutGroup::ArrangePending();
    EXPECT_EQ(ui.Find("Cell4")->WorldRect(), (Rect{220, -50, 100, 50}));
    EXPECT_EQ(ui.Find("Test")->Size().y, 50);
}

TEST(LayoutGroups, AGridCanCentreAShortLastRow) {
    UiDriver ui;
    ui.ShowXml(R"(<GridLayout name="Grid" size="320,110" pivot="0,1" cell="100,50" spacing="10"
        centerLastRow="true"><Repeat count="5"><Image name="Cell{i}"/></Repeat></GridLayout>)");
    EXPECT_EQ(ui.Find("Cell1")->WorldRect(), (Rect{0, -50, 100, 50}));
    // The last row's two cells take 210 of 320, and half of the remaining 110 is the shift of 55.
    EXPECT_EQ(ui.Find("Cell4")->WorldRect(), (Rect{55, -110, 100, 50}));
}

}  // namespace
}  // namespace quorix
