/*
 * Works the settings screen by presses and drags and compares its controls with the profile in
 * memory, the stored profile and the target frame rate. Changes act on the running game first and
 * reach the store with the Back button. Lists fold open and shut over time, so PressAndWait and
 * Choose let kFold pass before the next step.
 */
#include "engine/scene/time.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "hall/hall_fixture.h"

namespace quorix {
namespace {

using AllEnum::FpsType;
using AllEnum::LanuageType;

class SettingsScreen : public HallFixture {
protected:
    static constexpr float kFold = 0.3f;

    void Enter() {
        game.SignIn(me);
        game.Press("MenuPanel/Setting");
    }
    void PressAndWait(const std::string& path) {
        game.Press(path);
        game.Run(kFold);
    }
    void Choose(const std::string& list, const std::string& entry) {
        PressAndWait(list + "/Arrow");
        PressAndWait(list + "/" + entry);
    }
    void Slide(const std::string& row, float by) { game.Drag(row + "/Slider/Knob", {by, 0}); }
    void TapBesideTheControls() { game.PressAt(game.Find("Sound/Name")->WorldRect().Center()); }
    float Volume(const std::string& row) const { return game.Get<Slider>(row + "/Slider")->Value(); }
    bool IsOn(const std::string& row) const { return game.Get<Toggle>(row + "/Switch")->IsOn(); }
};

TEST_F(SettingsScreen, TheBackButtonSavesThemAndTheySurviveRestarts) {
    game.StartAsNewPlayer();
    game.Press("MenuPanel/Setting");

    Slide("Sound", -70);
    const float sound = Volume("Sound");
    // Makes sure the drag really lowered the volume, as an untouched 1 would also survive the
    // restarts below.
    ASSERT_LT(sound, 1);
    game.Press("Music/Switch");
    Choose("Fps", "Middle");
    Choose("Language", "English");
    EXPECT_EQ(Time::TargetFrameRate(), 45);
    game.Run(2);
    game.Snapshot("settings");
    // The new language is already chosen on screen, yet the store keeps the old one until Back is
    // pressed.
    EXPECT_EQ(game.Stored().profile.Language, LanuageType::Chinese);
    game.Press("SettingPanel/Back");
    EXPECT_EQ(game.Stored().profile.Language, LanuageType::English);

    for (int restarts = 0; restarts < 2; ++restarts) {
        // The frame rate is global and outlives a restart inside the test process; setting 60
        // first means that 45 must come from the saved profile.
        Time::SetTargetFrameRate(60);
        game.Restart();
        game.Press("MenuPanel/Setting");
        EXPECT_EQ(Volume("Sound"), sound);
        EXPECT_TRUE(IsOn("Sound"));
        EXPECT_EQ(Volume("Music"), 0);
        EXPECT_FALSE(IsOn("Music"));
        EXPECT_EQ(game.TextOf("Fps"), "平 衡");
        EXPECT_EQ(game.TextOf("Language"), "English");
        EXPECT_EQ(Time::TargetFrameRate(), 45);
    }
}

TEST_F(SettingsScreen, ASwitchAndItsSliderKeepInStep) {
    // Switching off sets the value to 0, and switching on takes it back from the last value, so
    // both start at 0.7.
    me.profile.audioSliderValue = me.profile.audioSliderLastValue = 0.7f;
    Enter();
    game.Press("Sound/Switch");
    EXPECT_EQ(Volume("Sound"), 0);
    EXPECT_EQ(SaveData::Profile().audioSliderValue, 0);
    game.Press("Sound/Switch");
    EXPECT_EQ(Volume("Sound"), 0.7f);
    EXPECT_EQ(SaveData::Profile().audioSliderValue, 0.7f);

    // Dragging to the left end turns the switch off and dragging back turns it on, while the sound
    // volume stays at 0.7.
    Slide("Music", -300);
    EXPECT_FALSE(IsOn("Music"));
    Slide("Music", 100);
    EXPECT_TRUE(IsOn("Music"));
    EXPECT_EQ(SaveData::Profile().audioSliderValue, 0.7f);
}

TEST_F(SettingsScreen, AnOpenListClosesWhenAnythingElseIsUsed) {
    me.profile.UserFpsType = FpsType::Middle;
    Enter();
    // The three uses are a tap on a plain label, a press on the entry already chosen, and a drag
    // in another row. Each has to fold the list and leave Middle selected.
    const std::function<void()> otherUses[] = {
        [this] { TapBesideTheControls(); },
        [this] { game.Press("Fps/Middle"); },
        [this] { Slide("Sound", -40); },
    };
    for (const auto& use : otherUses) {
        PressAndWait("Fps/Arrow");
        EXPECT_TRUE(game.IsShown("Fps/Middle/Chosen"));
        game.Snapshot("settings_list");
        use();
        game.Run(kFold);
        EXPECT_FALSE(game.IsShown("Fps/List"));
        EXPECT_EQ(SaveData::Profile().UserFpsType, FpsType::Middle);
    }

    PressAndWait("Language/Arrow");
    PressAndWait("Fps/Arrow");
    EXPECT_FALSE(game.IsShown("Language/List"));

    // The list is open here. The second press comes while it is still folding shut, and the list
    // must end up open and usable.
    game.Press("Fps/Arrow");
    PressAndWait("Fps/Arrow");
    EXPECT_TRUE(game.CanPress("Fps/High"));
}

TEST_F(SettingsScreen, AResetSelectsTheDefaultsAndSwallowsNoLaterChoice) {
    Enter();
    game.Press("Sound/Switch");
    Slide("Music", -100);
    Choose("Fps", "Low");
    Choose("Language", "Chinese");

    PressAndWait("SettingPanel/Reset");
    EXPECT_EQ(Volume("Sound"), 1);
    EXPECT_EQ(Volume("Music"), 1);
    EXPECT_TRUE(IsOn("Sound"));
    EXPECT_EQ(game.TextOf("Fps"), "性 能");
    // A reset changes the label at once but leaves the rate of the Low choice, 30, in force; the
    // tap beside the controls then brings High and 60.
    EXPECT_EQ(Time::TargetFrameRate(), 30);

    TapBesideTheControls();
    EXPECT_EQ(SaveData::Profile().UserFpsType, FpsType::High);
    EXPECT_EQ(Time::TargetFrameRate(), 60);

    // A choice made after a reset must count as usual, and a further reset must move both the
    // label and the mark in the list back.
    Choose("Language", "English");
    EXPECT_EQ(game.TextOf("Language"), "English");
    PressAndWait("SettingPanel/Reset");
    EXPECT_EQ(game.TextOf("Language"), "中 文");
    PressAndWait("Language/Arrow");
    EXPECT_TRUE(game.IsShown("Language/Chinese/Chosen"));
}

}  // namespace
}  // namespace quorix
