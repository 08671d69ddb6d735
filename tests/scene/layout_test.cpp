/*
 * Builds object trees from XML layouts and checks placement, field binding, cloning and error
 * messages. The fixture defines a reusable tile, and Build defines a layout named "Panel" from a
 * test's XML and instantiates it. Probe components then show what the attributes were turned into:
 * values, references to other objects, and events that can be raised.
 */
#include "engine/scene/layout.h"

#include "scene/probe.h"

namespace quorix {
namespace {

using testing::HasSubstr;

class LayoutFiles : public SceneTest {
protected:
    // The fixture is constructed anew for each test, so the tile exists before a panel includes
    // it. Its label parameter has the default "none", which an Include may override.
    LayoutFiles() {
        Layouts::Define("theme", R"(<Object/>)");
        Layouts::Define("Parts/Tile", R"(
            <Probe name="Tile" size="40,20" text="{label}" target="Icon">
              <Param label="none"/>
              <Object name="Frame" inset="2"><Object name="Icon"/></Object>
            </Probe>)");
    }

    // Every call reuses the name "Panel", so a later definition has to replace the earlier one.
    // The error cases below depend on that, and on errors naming Panel.xml.
    static GameObject* Build(std::string xml) {
        return Layouts::Define("Panel", std::move(xml))->Instantiate();
    }
};

TEST_F(LayoutFiles, IncludesAndRepeatsArePlacedAndBound) {
    GameObject* panel = Build(R"xml(
        <Probe name="Top" anchor="stretch" friends="Tile*" mood="Angry" tint="#FF0000/0.5" onPoke="Tile2.Note(hi)">
          <Repeat count="3" step="50,30" columns="2">
            <Include name="Tile{i}" layout="Parts/Tile" at="10,20,40,20" label="no. {i}">
              <Inside path="Frame"><Object name="Badge"/></Inside>
            </Include>
          </Repeat>
        </Probe>)xml");
    const Probe& probe = *panel->GetComponent<Probe>();
    // The root takes the layout's name, not the "Top" of its XML, though references inside the
    // layout may still say "Top".
    EXPECT_EQ(panel->Name(), "Panel");
    EXPECT_EQ(probe.mood, Probe::Mood::Angry);
    EXPECT_EQ(probe.tint, Color::Red().WithAlpha(0.5f));
    ASSERT_EQ(probe.friends.size(), 3u);
    // The pattern "Tile*" collects the three copies in order, and {i} counts from 1.
    EXPECT_EQ(probe.friends[2]->text_, "no. 3");
    // "Icon" is looked up from the tile that names it, so the third tile gets its own icon and not
    // the first one found in the panel.
    EXPECT_EQ(probe.friends[2]->target, panel->Find("Tile3/Frame/Icon"));
    EXPECT_TRUE(panel->Find("Tile3/Frame/Badge"));
    // World x starts at -375 on the left and y at 667 on top. Tile2 is in the second column: x is
    // 10 + 50 = 60, and its bottom edge is 20 + 20 = 40 below the top.
    EXPECT_EQ(panel->Find("Tile2")->WorldRect(), (Rect{-375 + 60, 667 - 40, 40, 20}));
    // Tile3 wraps to the second row, so its top is at 20 + 30 = 50 and its bottom at 70. The inset
    // of 2 moves the frame to x 12 and bottom 68, and takes 4 off both sizes.
    EXPECT_EQ(panel->Find("Tile3/Frame")->WorldRect(), (Rect{-375 + 12, 667 - 68, 36, 16}));
    probe.onPoke();
    EXPECT_EQ(Probe::journal.back(), "Tile2.hi");
}

TEST_F(LayoutFiles, ACloneRefersToItsOwnPartsAndSharesOutsideOnes) {
    GameObject* panel = Build(R"xml(
        <Probe name="Top">
          <Probe name="Row" number="3" target="Icon" friends="Top, ." onPoke="Icon.Note(hi)">
            <Probe name="Icon"/>
          </Probe>
        </Probe>)xml");
    // Changed after building, so the copy must take the live value and not the 3 from the XML.
    panel->Find("Row")->GetComponent<Probe>()->number = 4;
    GameObject* copy = panel->Find("Row")->Clone(panel);
    Probe* probe = copy->GetComponent<Probe>();
    EXPECT_TRUE(probe->IsShown());
    EXPECT_EQ(probe->number, 4);
    EXPECT_EQ(probe->target, copy->Find("Icon"));
    EXPECT_EQ(probe->onPoke.calls.at(0).target, copy->Find("Icon"));
    // "Top" lies outside the cloned row and stays shared, while "." meant the row itself and now
    // means the copy.
    EXPECT_THAT(probe->friends, testing::ElementsAre(panel->GetComponent<Probe>(), probe));
}

TEST_F(LayoutFiles, AMistakeNamesFileAndLineAndLeavesNothingBehind) {
    const std::pair<const char*, const char*> kCases[] = {
        {R"(<Nonsense/>)", "no such component"},
        {R"(<Probe colour="1"/>)", "Probe.colour: there is no such field"},
        {R"(<Probe number="many"/>)", "\"many\" is not a whole number"},
        {R"(<Probe mood="Sad"/>)", "one of Calm, Angry"},
        {R"(<Probe target="Nobody"/>)", "no object \"Nobody\""},
        {R"(<Probe name="A" friends="Top"/>)", "has no Probe"},
        {R"(<Probe onPoke="Top.Explode"/>)", "no method Explode"},
        {R"(<Probe tint="$mauve"/>)", "no Color \"mauve\""},
        {R"(<Object name="A" at="1,2"/>)", "4 numbers"},
        {R"(<Include layout="Parts/Tile" lable="x"/>)", "unknown parameter \"lable\""},
        {R"(<Include layout="Panel"/>)", "includes itself"},
        {R"(<Object name=A/>)", "attribute"},
    };
    for (const auto& [line, problem] : kCases) {
        // The faulty element stands on the second line of the wrapper, hence "Panel.xml:2". The
        // wrapper is a plain Object, which is why a reference to "Top" as a Probe fails.
        const auto build = [&] { Build(std::string("<Object name=\"Top\">\n") + line + "\n</Object>"); };
        EXPECT_THAT(build,
                    testing::ThrowsMessage<LayoutError>(AllOf(HasSubstr("Panel.xml:2"), HasSubstr(problem))));
    }
    // Objects created before the mistake was met must be gone again.
    EXPECT_EQ(World::ObjectCount(), 0);
}

}  // namespace
}  // namespace quorix
